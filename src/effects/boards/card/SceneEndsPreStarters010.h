#pragma once

#include "effects/boards/card/CardBoard.h"

namespace lessons {

/// The board of the counting lesson. Each right answer's card is labelled with its word and number, and filled with
/// that many little animals, in rows of three.
class SceneEndsPreStarters010 final : public CardBoard {
public:
    static void describe(Schema& schema);

    List<int> NumberMax;     ///< How many animals each item's card gets.
    List<Ref<Node>> aminals; ///< Each item's model: an image, and an animator with the state "win".

private:
    void scheduleStep(int item, float seconds) override;
    void showStep(int step, int item) override;

    void addAnimal(int item, int place);
};

} // namespace lessons
