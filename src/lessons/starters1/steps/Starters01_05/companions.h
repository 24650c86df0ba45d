#pragma once

#include "core/Prelude.h"

// What `Starters01_05` looks for on its own node.
namespace lessons::starters0105 {

/// Who said the sentence: for each item one of two pictures, drawn when the item is done and shown again in the review.
/// The first half of `boySpeak` holds each item's first picture, and the second half its other one.
class showBoySpeak final : public Component {
public:
    static void describe(Schema& schema);

    /// Draws the picture, the first one time in three, and hides it after `timedelay`.
    void showPlayGame(int item);
    /// Shows the picture that the item had in play, until the next call.
    void showEndGame(int item);

    List<Ref<Node>> boySpeak;
    List<bool> _randomSpeak; ///< For each item, whether its first picture was drawn.
    Ref<Node> girl;          ///< Scenes may set it; it has no effect.
    float timedelay = 2;

private:
    void onStart() override;
    void show(int item, bool isFirst);
};

} // namespace lessons::starters0105
