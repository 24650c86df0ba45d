/*
 * Plays a lesson in which a sentence is read with its picture and the child hits the figure or
 * worm that fits it. A tap is claimed, answered with an effect, and judged after a short delay; a
 * right hit or the last allowed miss settles the turn, and other misses reopen the input.
 */
#include "lessons/movers2flyers1/Flyers01_12/Flyers01_12.h"

#include "core/events/LearnEvent.h"
#include "core/relays/ItemClick.h"
#include "core/relays/ItemRelays.h"
#include "core/widgets/pictureViews.h"
#include "effects/boards/scene/sentenceBoards.h"
#include "engine/animation/Animator.h"

namespace lessons::flyers01_12 {

namespace {
constexpr float kSentenceAfter = 1.2F;
constexpr int kHitClip = 10;
constexpr const char* kFigure = "consau";
constexpr const char* kWormHitArea = "Touch";
constexpr const char* kRightId = "yes";
} // namespace

ENGINE_COMPONENT(Flyers01_12, "Flyers01_12");
// This lesson's picture switcher is the shared one, under the name that its scenes give it.
ENGINE_COMPONENT(viewScreen, "viewScreenFlyers01_12");

Flyers01_12::Flyers01_12()
    : BoardLesson({.startShowsSweep = false,
                   .beforeNextQuestion = {config::CHANGE},
                   .beforeFinish = {config::CHANGE},
                   .boardOnLastPage = false}) {}

void Flyers01_12::PlayGame() {
    sweep();
    const int asked = question();
    popup()->playReadByPopup({content().contents[asked], ""}, 0);
    sounds()->SoundRead(SoundSources::kReading, clips().clipOne[asked], kSentenceAfter);
    openInputAfter(TIMEPPLAY);
    _countFail = 0;
    showPicture(asked);
}

void Flyers01_12::CheckOnItemGame(Node& item) {
    const bool isFigure = item.name() == kFigure;
    // The name is tested before claimAnswer(), so a tap on anything else does not use up the
    // claim.
    if ((!isFigure && item.name() != kWormHitArea) || !claimAnswer()) {
        return;
    }
    closeInput();
    playEffect(kHitClip);
    if (isFigure) {
        if (const auto animator = item.get<Animator>()) {
            animator->restart("Dap");
        }
    } else if (const auto worm = item.get<TouchWorm>()) {
        // A worm is not animated here; its id is sent out as an event for listeners to act on.
        dispatch(LearnEvent::EVENTITEMSSTEP, worm->id);
    }
    const auto click = item.get<ItemClick>();
    // An item without an ItemClick counts as wrong, as does one with an id other than "yes".
    const bool isRight = click && click->id == kRightId;
    after(config::Delay, [this, isRight] { isRight ? rightHit() : wrongHit(); });
}

void Flyers01_12::rightHit() {
    soundEffect("yes");
    popup()->YesPlayEvent();
    decideTurn(true);
    after(config::CHANGE, [this] { changeScene(); });
}

void Flyers01_12::wrongHit() {
    soundEffect("no");
    popup()->NoPlayEvent();
    ++_countFail;
    // With a FAILMAX of 3, two misses leave the same question open, and the third settles the turn
    // as failed.
    if (_countFail < FAILMAX) {
        openInputAfter(TIMEDELAY);
        return;
    }
    decideTurn(false);
    after(config::CHANGE, [this] { changeScene(); });
}

void Flyers01_12::showResults(const List<int>& /*ListEnds*/) {
    // The board replays every question asked, not only the right ones.
    handTo<StandFinishTVFlyers01_12>(askedQuestions());
}

} // namespace lessons::flyers01_12
