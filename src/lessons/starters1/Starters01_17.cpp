/*
 * Runs a lesson with one picture a turn, in which the kind of thing asked decides how the turn
 * ends. prompt shows the text and, after a pause, ask picks a speaker, starts the question and
 * opens the input. For a right picture, answered either plays the thing's scene animation and
 * closes the turn from its callback, or leaves the flight to TwoTapLesson. The index from thing()
 * links the word, the voice clips and that choice.
 */
#include "lessons/starters1/Starters01_17.h"

#include "core/ShuffleArray.h"
#include "effects/boards/scene/collectionBoards.h"

namespace lessons::starters01_17 {

namespace {
constexpr float kAskAfter = config::Delay;
constexpr float kAskDelay = 2.4F;
constexpr float kShowSeconds = 3;
constexpr float kLeaveAfterLanding = config::CHANGE;
} // namespace

ENGINE_COMPONENT(Starters01_17, "Starters01_17");

Starters01_17::Starters01_17()
    : TwoTapLesson({.steps = 1,
                    .logsTaps = false,
                    .collectorHomeSeconds = config::Delay,
                    .firstFlightDelay = 0,
                    .landingVoiceDelay = 1,
                    .leaveAfter = config::CHANGE * 0.5F,
                    .closeToChange = config::CHANGE * 0.5F,
                    .failToChange = config::CHANGE * 0.5F,
                    .cueFollowsFirstPointer = false, // One step, and no cues.
                    .closeHidesCues = false},
                   {.beforeFinish = {config::CHANGE}}) {}

void Starters01_17::describe(Schema& schema) {
    TwoTapLesson::describe(schema);
    schema.required("anim", &Starters01_17::anim);
}

// Finds the place of this turn's word in contents. The clip lists and the animated things share
// that order, with the animated ones first.
int Starters01_17::thing() const {
    return ShuffleArray::findIdbyContent(word(0), content().contents);
}

void Starters01_17::prompt() {
    if (popup()) {
        popup()->playReadByPopup({content().contentAnswer[question()], ""}, 0);
    }
    after(kAskAfter, [this] { ask(); });
}

void Starters01_17::ask() {
    // One draw decides both who is seen and whose clip is heard: the first speaker goes with
    // clipTwo, the second with clipThree.
    const bool firstVoice = ShuffleArray::randomBoolean();
    for (const Ref<Animator>& speaker : anim) {
        speaker->play("none");
    }
    anim[0]->node().setShown(firstVoice);
    anim[1]->node().setShown(!firstVoice);
    const ClipContent& bank = clips();
    sounds()->SoundRead(SoundSources::kReading, (firstVoice ? bank.clipTwo : bank.clipThree)[thing()], kAskDelay);
    openInput(); // Before the question is heard.
}

// Things 0 to 4 use slot 0 and thing 5 uses slot 1. The test must match the one in answered.
int Starters01_17::sceneSlot(int /*step*/) const {
    return thing() < kAnimated ? 0 : 1;
}

void Starters01_17::answered(Node& picture, int step) {
    if (thing() < kAnimated) {
        animate(thing()); // The tapped picture stays where it is.
    } else {
        TwoTapLesson::answered(picture, step);
    }
}

void Starters01_17::animate(int thing) {
    // The turn number is captured when the animation starts, so the copies are filed under that
    // turn when the callback comes.
    bringToLife(thing, kAnimated, SoundSources::kEffects, kShowSeconds, {}, [this, turn = _count](Node& shown) {
        // The copies are taken while the thing is still shown; it is hidden right after.
        fileCopies(shown, 0, turn);
        shown.hide();
        popup()->PlayAlpha(0);
        sounds()->SoundRead(SoundSources::kEffects, clipOf(word(0)), timings().landingVoiceDelay);
        leave(kLeaveAfterLanding, config::MOVE, [this] { closeTurn(config::CHANGE); });
    });
}

// The order list is not used here; the board gets the result of rightTurns instead.
void Starters01_17::showResults(const List<int>& /*ListEnds*/) {
    closeInput();
    // Each turn files its copies in the finish scene of its number, which the board shows for it.
    handTo<StandFinishTVStarters01_17>(rightTurns());
}

} // namespace lessons::starters01_17
