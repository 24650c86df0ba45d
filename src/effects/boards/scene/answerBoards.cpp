/*
 * Shows scenes by the item answered and pairs them with what the lesson noted at that step. Three
 * of the boards share askAndAnswer and differ in how they show the scene and voice the answer;
 * StandFinishTVArrow reads a single line and advances at once. In all of them the stored lists
 * must be ready before the replay starts.
 */
#include "effects/boards/scene/answerBoards.h"

#include "core/feedback/motions.h"
#include "core/widgets/pictureViews.h"
#include "core/widgets/wordAids.h"
#include "effects/glows/lines.h"

namespace lessons {

ENGINE_COMPONENT(StandFinishArrowTwoContent, "StandFinishArrowTwoContent");
ENGINE_COMPONENT(StandFinishTVArrowTwoContent, "StandFinishTVArrowTwoContent");
ENGINE_COMPONENT(StandFinishTVFrequency, "StandFinishTVFrequency");
ENGINE_COMPONENT(StandFinishTVArrow, "StandFinishTVArrow");

// The noted texts go by step and the question's clip by item. If items 4 and 2 were answered in
// that order, step 1 shows text 1 and plays clip 2.
void QuestionAndAnswerBoard::askAndAnswer(int step, int item) {
    showNoted(txts[0], _wordfinish.contentsOne, step);
    narrate(clips().clipOne[item]);
    readLabel(txts[0]);
    // Outlines are optional on the board's node; without them the question is read with no glow.
    if (const auto outlines = get<ControlLineEffectGlow>()) {
        outlines->Play(item);
    }
    if (hasTwoLabels()) {
        showNoted(txts[1], _wordfinish.contentsThree, step);
    }
    replyAfter(kReplySeconds, [this, step, item] {
        readLabel(txts[1]);
        // A virtual call: by default it plays the item's clip from the second list, and
        // StandFinishTVFrequency plays the step's noted clip instead.
        narrateAnswer(step, item);
    });
}

void StandFinishArrowTwoContent::describe(Schema& schema) {
    QuestionAndAnswerBoard::describe(schema);
    schema.required("_txtReplay", &StandFinishArrowTwoContent::_txtReplay);
    schema.required("finishScene", &StandFinishArrowTwoContent::finishScene);
}

void StandFinishArrowTwoContent::PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish,
                                         Ref<DataEditorMore> _dataEditor) {
    begin(ListEnds, wordfinish, _dataEditor);
    // The caption depends on the number of scenes, which is known only once begin has filled
    // dataEditor.
    _txtReplay->setText(captionFor(dataEditor.count()));
}

void StandFinishArrowTwoContent::showStep(int step, int item) {
    // Shows the scene without hiding the earlier ones, so they add up; showScene would leave just
    // one.
    dataEditor[item]->show();
    showOnly(finishScene, item);
    askAndAnswer(step, item);
}

void StandFinishTVArrowTwoContent::showStep(int step, int item) {
    showScene(item);
    askAndAnswer(step, item);
}

void StandFinishTVFrequency::describe(Schema& schema) {
    QuestionAndAnswerBoard::describe(schema);
    schema.required("_txtReplay", &StandFinishTVFrequency::_txtReplay);
}

void StandFinishTVFrequency::PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish,
                                     Ref<DataEditorMore> _dataEditor, const List<std::string>& wordSteps) {
    // Kept before begin, which starts the replay whose steps look up these words.
    _wordSteps = wordSteps;
    begin(ListEnds, wordfinish, _dataEditor);
    _txtReplay->setText(captionFor(dataEditor.count()));
}

void StandFinishTVFrequency::showStep(int step, int item) {
    const auto scale = get<FrequencyGamePlay>();
    // The scale is left as it is when the node has none or the item has no word; the scene and its
    // texts still follow.
    if (scale && _wordSteps.hasIndex(item)) {
        scale->Play(_wordSteps[item], content().contents);
    }
    showScene(item);
    askAndAnswer(step, item);
}

void StandFinishTVArrow::describe(Schema& schema) {
    SceneReplay::describe(schema);
    schema.required("txtReplay", &StandFinishTVArrow::txtReplay);
}

void StandFinishTVArrow::PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish,
                                 const List<Ref<Node>>& _dataEditor, Ref<SoundSources> soundManager) {
    // Does the work of begin by hand, because the scenes and sound channels arrive directly. _data
    // is not set on this path, so content() and clips() must not be used in this board's steps.
    _ListEnds = ListEnds;
    _wordfinish = wordfinish;
    dataEditor = _dataEditor;
    _soundManager = soundManager;
    txtReplay->setText(captionFor(dataEditor.count()));
    replay(ListEnds);
}

void StandFinishTVArrow::showStep(int step, int item) {
    showNoted(txts[0], _wordfinish.contentsThree, step);
    narrateNoted(step, SoundSources::kReading);
    showScene(item);
    // The chosen line is noted by step, but the screen it blinks on belongs to the item's scene. A
    // step with no noted line leaves the screen alone.
    if (_wordfinish.sttSoundOne.hasIndex(step)) {
        dataEditor[item]->get<controlViewScreen>()->Play(_wordfinish.sttSoundOne[step]);
    }
    readLabel(txts[0]);
    playCharacters();
    advance();
}

} // namespace lessons
