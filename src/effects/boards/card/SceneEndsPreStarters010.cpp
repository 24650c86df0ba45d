/*
 * Fills each right answer's card with copies of its animal while the steps are being scheduled,
 * then lets CardBoard pop the card. The step itself only sets texts and plays narration.
 */
#include "effects/boards/card/SceneEndsPreStarters010.h"

#include "effects/speech/captions.h"
#include "effects/views/ViewByNumber.h"

namespace lessons {
namespace {
constexpr float kAnimalScale = 0.5F;
constexpr int kAnimalsInFirstRow = 3;
constexpr float kFirstAnimalX = 10;
constexpr float kAnimalSpacing = 50;
constexpr float kAnimalMoveSeconds = 0.5F;
} // namespace

ENGINE_COMPONENT(SceneEndsPreStarters010, "SceneEndsPreStarters010");

void SceneEndsPreStarters010::describe(Schema& schema) {
    CardBoard::describe(schema);
    schema.required("NumberMax", &SceneEndsPreStarters010::NumberMax);
    schema.required("aminals", &SceneEndsPreStarters010::aminals);
}

void SceneEndsPreStarters010::scheduleStep(int item, float seconds) {
    // The label joins word and number with a space: the text "cats" and the number 4 give "cats
    // 4".
    ItemEnds[item]->get<Replay>()->setcontentText(_contents[item] + " " + std::to_string(NumberMax[item]));
    // A number of 0 adds no animals, and the card still pops.
    for (int place = 0; place < NumberMax[item]; ++place) {
        addAnimal(item, place);
    }
    CardBoard::scheduleStep(item, seconds);
}

void SceneEndsPreStarters010::addAnimal(int item, int place) {
    Node& animal = makeCheeringCopy(*aminals[item], ItemEnds[item]);
    animal.setLocalScale(kAnimalScale);

    const bool inFirstRow = place < kAnimalsInFirstRow;
    // Place 4 is past the first row, so its column is 4 - 3 = 1 and its spot is x = 10 + 50 * 1 =
    // 60, y = -50.
    const auto column = static_cast<float>(inFirstRow ? place : place - kAnimalsInFirstRow);
    const Vec3 spot{kFirstAnimalX + kAnimalSpacing * column, inFirstRow ? 0 : -kAnimalSpacing, 0};
    tween::moveRect(animal, spot, kAnimalMoveSeconds).ease(Ease::OutQuad);
}

void SceneEndsPreStarters010::showStep(int /*step*/, int item) {
    // The narration starts at once, and answerAfter plays it again after 0.4 of TIMEWAIT.
    soundEnd->SoundContentEnd(item);
    txts[0]->setText(_contents[item]);
    answerAfter(kEarlyAnswer, item);
}

} // namespace lessons
