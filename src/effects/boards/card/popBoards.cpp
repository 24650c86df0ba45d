/*
 * Holds the boards that differ mainly in how a card moves and which clip goes with it. The first
 * three have their cards moving before the step, which starts when that motion calls EndGame;
 * Finish keeps its card hidden and moves it within the step.
 */
#include "effects/boards/card/popBoards.h"

#include "core/feedback/motions.h"

namespace lessons {
namespace {
constexpr float kSwollen = 1.6F;
constexpr float kSwellSeconds = 1.6F;
constexpr float kSettleSeconds = 0.6F;
} // namespace

ENGINE_COMPONENT(StandFinishBySound, "StandFinishBySound");
ENGINE_COMPONENT(SceneEnds, "SceneEnds");
ENGINE_COMPONENT(SceneEndsPreStarts011402, "SceneEndsPreStarts011402");
ENGINE_COMPONENT(Finish, "Finish");

void StandFinishBySound::describe(Schema& schema) {
    CardBoard::describe(schema);
    schema.required("txtContents", &StandFinishBySound::txtContents);
}

void StandFinishBySound::showStep(int /*step*/, int item) {
    soundEnd->SoundContentEnd(item);
    txts[0]->setText(_contents[item]);
    // The card's own label goes by item, while txts[0] is the board's and is shared by all steps.
    readLabel(txtContents[item]);
    playCharacters();
    advance();
}

void SceneEnds::scheduleStep(int item, float seconds) {
    const Ref<Node> card = ItemEnds[item];
    // Growth starts from the scale of 0 set by prepareCards. EndGame is called at the peak, when
    // the second tween begins to bring the card back to 1.
    tween::scale(card, kSwollen, config::Delay).ease(Ease::OutBack).after(seconds).then(this, [this] { EndGame(); });
    tween::scale(card, 1, config::Delay).ease(Ease::OutBack).after(seconds + config::Delay);
}

void SceneEnds::showStep(int /*step*/, int item) {
    soundEnd->playbegin(item);
    txts[0]->setText(_contents[item]);
    playCharacters();
    answerAfter(kLateAnswer, item);
}

void SceneEndsPreStarts011402::showStep(int /*step*/, int item) {
    soundEnd->SoundContentEnd(item);
    txts[0]->setText(_contents[item]);
    playCharacters();
    answerAfter(kEarlyAnswer, item);
}

// Goes to ResultBoard's scheduling directly, since CardBoard's would pop a card that should stay
// hidden until its step.
void Finish::scheduleStep(int item, float seconds) {
    ItemEnds[item]->hide();
    ResultBoard::scheduleStep(item, seconds);
}

void Finish::showStep(int /*step*/, int item) {
    soundEnd->playbegin(item);
    showCard(item);
    tween::scale(ItemEnds[item], kSwollen, kSwellSeconds).ease(Ease::OutBack);
    // Settling starts at 1.6 - 0.6 = 1 s, so both tweens end 1.6 s after the step began.
    tween::scale(ItemEnds[item], 1, kSettleSeconds).ease(Ease::OutBack).after(kSwellSeconds - kSettleSeconds);
    showAndRead(txts[0], _contents[item]);
    playCharacters();
    answerAfter(kEarlyAnswer, item);
}

} // namespace lessons
