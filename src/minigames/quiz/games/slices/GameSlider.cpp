/*
 * Runs a puzzle whose answer is the order of the slices in their column. Each wave gives the bands
 * one picture and reorders the slices by a shuffled list. Every release of a slice then triggers a
 * check through GameEvent, and a full match locks the slices, cheers and moves on.
 */
#include "minigames/quiz/games/slices/GameSlider.h"

#include "engine/Host.h"

namespace lessons {
namespace {

constexpr float kConfettiSeconds = 2;
constexpr float kSilentCheerSeconds = 1;

} // namespace

ENGINE_COMPONENT(GameSlider, "GameSlider");

void GameSlider::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("ArrSlice", &GameSlider::ArrSlice);
    schema.required("ArrTransSlice", &GameSlider::ArrTransSlice);
    schema.required("Confetti", &GameSlider::Confetti);
    schema.optional("AudioChangeSlice", &GameSlider::AudioChangeSlice);
}

void GameSlider::setUp() {
    on(GameEvent::CheckDoneGameSlice, &GameSlider::CheckDoneGameSlice);
    on(GameEvent::PlaySoundWhenChangeSlice, &GameSlider::PlaySoundWhenChangeSlice);
    host::turnToPortrait();
}

Routine GameSlider::LoadWave() {
    co_await endOfFrame();
    for (const Ref<Image>& band : ArrSlice) {
        band->picture = media().ImageQues;
    }
    // The list keeps last wave's order and is shuffled again, so it still holds each of 0 to 5
    // once. ArrTransSlice needs a slice for each.
    Utility::ShuffleList(listIndexRd);
    for (int i = 0; i < listIndexRd.count(); ++i) {
        ArrTransSlice[i]->setSiblingIndex(listIndexRd[i]);
    }
    unblockTaps();
    setSlicesLoose(true);
}

void GameSlider::setSlicesLoose(bool loose) const {
    for (const Ref<Node>& slice : ArrTransSlice) {
        slice->get<Image>()->catchesPointer = loose;
    }
}

void GameSlider::CheckDoneGameSlice() {
    for (int i = 0; i < listIndexRd.count(); ++i) {
        // Solved means that slice i is child i of the column; one slice out of place ends the
        // check.
        if (ArrTransSlice[i]->siblingIndex() != i) {
            logDebug("NOT COMPLETE");
            return;
        }
    }
    logDebug("COMPLETE");
    run(WaitComplete());
}

Routine GameSlider::WaitComplete() {
    // Locking comes before the waits, or another release during the cheer could start a second
    // one.
    setSlicesLoose(false);
    blockTaps();
    Node& confetti = Confetti.instantiate(node());
    confetti.setLocalPosition({});
    confetti.destroyAfter(kConfettiSeconds);
    if (const Sound voice = media().AudioQues) {
        co_await PlaySoundCallback(voice);
    } else {
        // Without a voice the wave ends after one second, while the confetti lives for two.
        co_await waitSeconds(kSilentCheerSeconds);
    }
    CheckDoneAllWave();
}

} // namespace lessons
