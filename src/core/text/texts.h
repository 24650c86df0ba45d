#pragma once

#include "core/Prelude.h"

namespace engine {
class Camera;
}

namespace lessons {

/// Picks out a few letters of its node's label in another colour, once, when it is created.
class TextView final : public Component {
public:
    static void describe(Schema& schema);

    List<int> choin;                         ///< Two to four letter positions. Any other count empties the label.
    List<std::string> color{"red", "black"}; ///< Of the other letters, and of the chosen ones.

private:
    void onCreate() override;
};

/// Flies a copy of a word from its card to a gap in the sentence.
///
/// `textDrop` is the node of the flying label. `mctarget` holds the card, whose first child is its label, and the gap.
class TextDrop final : public Component {
public:
    /// The values of `Type`. With any other nothing flies.
    enum Kind { CardStays, CardVanishes };

    static void describe(Schema& schema);

    void PlayDrop(Ref<Node> textDrop, const List<Ref<Node>>& mctarget);
    /// The word sets off from the child's finger. Only for `CardStays`.
    void PlayDropByMouse(Ref<Node> textDrop, const List<Ref<Node>>& mctarget, Ref<Camera> camera);

    int Type = CardStays;
    float timeWait = 1; ///< Seconds in the air.

private:
    void fly(Ref<Node> copy, Vec3 from, Ref<Node> card, Ref<Node> gap);
};

} // namespace lessons
