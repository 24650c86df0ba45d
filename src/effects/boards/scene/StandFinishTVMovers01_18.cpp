/*
 * Plays each step as a question and a delayed answer, driving three figures that belong to the
 * lesson's data and not to the board. The scene's Pro decides which child is shown and which list
 * the answer's clip comes from.
 */
#include "effects/boards/scene/StandFinishTVMovers01_18.h"

#include "core/feedback/motions.h"
#include "effects/drag/markers.h"

namespace lessons {
namespace {
constexpr int kBoy = 14;
constexpr int kGirl = 15;
constexpr int kInterviewer = 16;
constexpr int kQuestionClip = 1; ///< In the third list of clips.
} // namespace

ENGINE_COMPONENT(StandFinishTVMovers01_18, "StandFinishTVMovers01_18");

void StandFinishTVMovers01_18::PlayEnd(const List<int>& ListEnds, Ref<DataEditorMore> _dataEditor) {
    // The record is empty because the steps here take their texts and clips from the data alone.
    // This call also sets _data, which figure needs.
    SceneBoard::PlayEnd(ListEnds, {}, _dataEditor);
    figure(kBoy).get<Animator>()->play("smile");
    figure(kGirl).get<Animator>()->play("smile");
}

void StandFinishTVMovers01_18::showStep(int step, int /*item*/) {
    figure(kInterviewer).get<Animator>()->restart("speak");
    showScene(step);
    _soundManager->SoundRead(SoundSources::kReading, clips().clipThree[kQuestionClip], kBreathSeconds);

    const bool isBoy = dataEditor[step]->get<Pro>()->Male;
    // Both children are set at each step, so the one from the step before does not linger.
    figure(kBoy).setShown(isBoy);
    figure(kGirl).setShown(!isBoy);
    figure(isBoy ? kBoy : kGirl).get<Animator>()->restart("smile");

    showAndRead(txts[0], clipTexts().clipOne[step]);
    if (hasTwoLabels()) {
        txts[1]->setText(content().contentAnswer[step]);
    }
    // The choice of child is captured, so the voice matches the figure shown: the first list for
    // the boy, the second for the girl.
    replyAfter(kReplySeconds, [this, step, isBoy] {
        figure(kInterviewer).get<Animator>()->restart("none");
        readLabel(txts[1]);
        narrate(isBoy ? clips().clipOne[step] : clips().clipTwo[step]);
    });
}

} // namespace lessons
