#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A new child of `parent` that has the picture of `model` and plays the state "win" of its animator.
Node& makeCheeringCopy(Node& model, Ref<Node> parent);

/// Counts a right answer out: a row of cheering copies of its picture, captioned "3 (three)", for a few seconds.
class ViewByNumber final : public Component {
public:
    static void describe(Schema& schema);

    /// `game` carries an image, and an animator with the state "win".
    void PlayView(Ref<Node> game, int stt);
    /// The row alone, in place of any earlier one.
    void createItem(Ref<Node> game, int stt);
    void DestroyItem();

    Ref<Node> scene;             ///< The row's panel, hidden at the start.
    List<int> NumberMax;         ///< For each answer: how many copies.
    List<std::string> StringMax; ///< For each answer: that number as a word.
    Ref<Label> content;
    List<Ref<Node>> items; ///< The copies on show.
    float XX = 0;          ///< The x of the first of them.

private:
    void onStart() override;
};

} // namespace lessons
