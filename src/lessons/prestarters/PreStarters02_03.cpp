#include "lessons/prestarters/PreStarters02_03.h"

#include "core/ShuffleArray.h"
#include "effects/boards/scene/collectionBoards.h"

namespace lessons::prestarters02_03 {

namespace {
constexpr float kFirstShowSeconds = config::CHANGE; ///< How long an animation plays in step one.
constexpr float kSecondShowSeconds = 3;             ///< And in step two.
constexpr float kLeaveAfterLanding = 1;
} // namespace

ENGINE_COMPONENT(PreStarters02_03, "PreStarters02_03");

PreStarters02_03::PreStarters02_03()
    : TwoTapLesson({.logsTaps = false,
                    .collectorHomeSeconds = config::Delay,
                    .promptAfter = config::Delay,
                    .linkDelay = 1,
                    .secondWordDelay = 2,
                    .inputAfter = {config::CHANGE - config::Delay},
                    .firstFlightDelay = 0,
                    .landingChannel = SoundSources::kReading,
                    .leaveAfter = 1,
                    .closeToChange = config::CHANGE - config::MOVE,
                    .failLeaveAfter = config::Delay,
                    .failLeaveSeconds = config::Delay,
                    .failToChange = config::CHANGE - 1.5F,
                    .cueFollowsFirstPointer = false,
                    .closeHidesCues = false}) {}

void PreStarters02_03::answered(Node& picture, int step) {
    const int thing = ShuffleArray::findIdbyContent(word(step), content().contents);
    if (thing < kAnimated) {
        animate(thing, step); // The tapped picture stays where it is.
    } else {
        TwoTapLesson::answered(picture, step);
    }
}

void PreStarters02_03::animate(int thing, int step) {
    bringToLife(
        thing, kAnimated, step == 0 ? SoundSources::kReading : SoundSources::kEffects,
        step == 0 ? kFirstShowSeconds : kSecondShowSeconds,
        [this, step] {
            if (step == 0) {
                showCue(1);
            }
        },
        [this, step, turn = _count](Node& shown) { landAnimated(shown, step, turn); });
}

void PreStarters02_03::landAnimated(Node& thing, int step, int turn) {
    fileCopies(thing, step, turn);
    thing.hide();
    if (turn != _count) {
        return; // Its turn is over, and the next one's words are up: it is only filed.
    }
    popup()->PlayAlpha(step);
    if (step == 1) {
        soundEffect("yes");
    }
    // As the base's landing word: a tap's sound may take the channel first, and the word waits.
    sounds()->playWhenIdle(SoundSources::kReading, clipOf(word(step)), config::Delay);
    if (step == 1) {
        leave(kLeaveAfterLanding, config::MOVE, [this] {
            showCue(-1);
            closeTurn();
        });
    }
}

void PreStarters02_03::showResults(const List<int>& ListEnds) {
    handTo<StandFinishTVPreStarters01_10>(ListEnds);
}

} // namespace lessons::prestarters02_03
