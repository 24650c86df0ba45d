/*
 * Gives each lesson's finish board its own source for the sentence, the clip and the scene of a
 * step. Each showStep shows the scene first, then says the sentence or answer, and ends with
 * replyWithWord for the same index. The boards differ in whether that index is the step or the
 * item, and in which lists it looks up.
 */
#include "effects/boards/scene/keyWordBoards.h"

#include "effects/motion/slides.h"

namespace lessons {
namespace {
constexpr int kThirds = 3;
} // namespace

ENGINE_COMPONENT(StandFinishTVMovers02_04, "StandFinishTVMovers02_04");
ENGINE_COMPONENT(StandFinishTVFlyers01_17, "StandFinishTVFlyers01_17");
ENGINE_COMPONENT(StandFinishTVMovers02_10, "StandFinishTVMovers02_10");
ENGINE_COMPONENT(StandFinishTVMovers01_21, "StandFinishTVMovers01_21");
ENGINE_COMPONENT(StandFinishTVMovers02_14, "StandFinishTVMovers02_14");
ENGINE_COMPONENT(StandFinishTVStarters02_03, "StandFinishTVStarters02_03");

void StandFinishTVMovers02_04::showStep(int step, int /*item*/) {
    showScene(step);
    say(content().contents[step], clips().clipOne[step]);
    replyWithWord(step);
}

void StandFinishTVFlyers01_17::showStep(int /*step*/, int item) {
    showScene(item);
    say(content().btnWords[item], clips().clipOne[item]);
    replyWithWord(item);
}

// The sentence is in the text bank's clipTwo but its sound is in the clip bank's clipOne, both at
// the same step.
void StandFinishTVMovers02_10::showStep(int step, int /*item*/) {
    showScene(step);
    say(clipTexts(1).clipTwo[step], clips(1).clipOne[step]);
    replyWithWord(step);
}

void StandFinishTVMovers01_21::describe(Schema& schema) {
    SceneBoard::describe(schema);
    schema.optional("soundThree", &StandFinishTVMovers01_21::soundThree);
}

void StandFinishTVMovers01_21::showStep(int step, int /*item*/) {
    // Hiding comes first, since the step's own index may be in the list and would otherwise be
    // hidden again.
    for (const int right : _ListEnds) {
        setThirdsShown(right, false);
    }
    setThirdsShown(step, true);
    sayAnswer(step, soundThree);
    replyWithWord(step);
}

// With nine scenes a third is 3 long, so index 1 stands for scenes 1, 4 and 7. The division rounds
// down, so scenes beyond three full thirds are left as they are.
void StandFinishTVMovers01_21::setThirdsShown(int index, bool shown) {
    const int length = dataEditor.count() / kThirds;
    for (int third = 0; third < kThirds; ++third) {
        dataEditor[third * length + index]->setShown(shown);
    }
}

void ArrowChoiceBoard::PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> _dataEditor,
                               bool randomChoin, const List<bool>& choinEnd) {
    // Both values are stored before the base takes over, because showStep reads them.
    _checkRandom = randomChoin;
    _choinEnd = choinEnd;
    SceneBoard::PlayEnd(ListEnds, wordfinish, _dataEditor);
}

void ArrowChoiceBoard::showStep(int step, int /*item*/) {
    // A step without an entry leaves the arrows as they were. Otherwise the scenes of all right
    // answers take this step's arrow, not just the one about to show.
    if (_choinEnd.hasIndex(step)) {
        for (const int right : _ListEnds) {
            dataEditor[right]->get<Effects::SceneMove>()->setArrow(_choinEnd[step]);
        }
    }
    showScene(step);
    if (_checkRandom) {
        say(content().contents[step], clips().clipOne[step]);
    } else {
        // Only the text is offset: with four button words, step 1 reads contents[5] but plays
        // clipTwo[1].
        say(content().contents[step + content().btnWords.count()], clips().clipTwo[step]);
    }
    replyWithWord(step);
}

} // namespace lessons
