/*
 * Moves an answer's item to its place and then swaps items, places and a shared effect node on
 * timers. MoveToPos looks up the Flight row for typeTween, brings the item in, runs the row's
 * landing function and then announces the answer. Some landing functions build on others, so a
 * change in one can alter several styles. Their delays count from the landing and are not
 * cancelled by a later answer, so the steps of answers sent close together interleave.
 */
#include "core/feedback/MoveTweenToPos.h"

#include "core/config.h"
#include "core/nodeLists.h"
#include "effects/views/ViewByNumber.h"

namespace lessons {

namespace {
// Seconds after the landing.
constexpr float kBriefEffectSeconds = 1;
constexpr float kEffectSeconds = 2;
constexpr float kRevealSeconds = 3;
constexpr float kBriefRevealSeconds = 1.6F * config::CHANGE;
constexpr float kSpotlightAloneSeconds = 5;
constexpr float kItemsBackSeconds = 6;
constexpr float kReappearSeconds = 7;
constexpr float kSpotlightSeconds = 8;

constexpr float kSpotlightScale = 1.3F;
constexpr float kSettledScale = 0.7F;
} // namespace

/// How a style gets the item to its place, and what it does there.
struct MoveTweenToPos::Flight {
    Landing land;
    float delay = 1;
    float seconds = 0.6F;
    Vec3 offset;              ///< From the place to where the item lands.
    bool hidesPlaces = false; ///< The places stay hidden until their items arrive.
};

const MoveTweenToPos::Flight* MoveTweenToPos::flightOf(int style) {
    using Self = MoveTweenToPos;
    // The row number is the style number, so new rows belong at the end: an insertion would
    // renumber the styles that scenes hold in typeTween. A row with the default times takes off
    // after 1 s and lands at 1.6 s, while the last row lands at 1 s.
    static const List<Flight> flights{
        {.land = &Self::landReappear},
        {.land = &Self::landSwapAtOnce, .delay = 0},
        {.land = &Self::landRevealBoth, .hidesPlaces = true},
        {.land = &Self::landReturnHome},
        {.land = &Self::landSpotlight, .hidesPlaces = true},
        {.land = &Self::landRevealLater, .hidesPlaces = true},
        {.land = &Self::landRevealAtOnce, .hidesPlaces = true},
        {.land = &Self::landSettleAndCount, .offset = {0, -20}},
        {.land = &Self::landRevealBriefly, .seconds = 0.5F, .hidesPlaces = true},
        {.land = &Self::landStay, .delay = 0, .seconds = 0.5F},
        {.land = &Self::landFire},
        {.land = &Self::landBlink, .delay = 0.5F, .seconds = 0.5F},
    };
    // The twelve rows serve styles 0 to 11; 12 gives null, and MoveToPos then does nothing.
    return flights.hasIndex(style) ? &flights[style] : nullptr;
}

ENGINE_COMPONENT(MoveTweenToPos, "MoveTweenToPos");

void MoveTweenToPos::describe(Schema& schema) {
    AnswerMover::describe(schema);
    schema.required("Effect", &MoveTweenToPos::Effect);
    schema.optional("timeDelay", &MoveTweenToPos::timeDelay);
}

void MoveTweenToPos::onStart() {
    Effect->hide();
    const Flight* flight = flightOf(typeTween);
    if (flight != nullptr && flight->hidesPlaces) {
        // Counts by beginPos but indexes endPos, which must be at least as long.
        for (int i = 0; i < beginPos.count(); ++i) {
            endPos[i]->hide();
        }
    }
}

void MoveTweenToPos::MoveToPos(int stt) {
    const Flight* flight = flightOf(typeTween);
    if (flight == nullptr) {
        return;
    }
    // The position is read before the tween starts, because landReturnHome needs it once the item
    // has moved.
    const Answer answer{stt, beginPos[stt], endPos[stt], beginPos[stt]->localPosition()};
    const auto land = [this, flight, answer] {
        (this->*flight->land)(answer);
        // Comes after the landing, so listeners find its immediate changes made while its delayed
        // steps are still pending.
        announce(answer.index);
    };

    // This style does not fly: it waits for the row's seconds and lands with the item where it
    // stood.
    if (typeTween == SwapAtOnce) {
        after(flight->seconds, land);
        return;
    }
    if (typeTween == Fire) {
        // The item needs an Animator in this style. The effect is shown before take-off, and the
        // reveal in landFire hides it.
        answer.item->get<Animator>()->play("Fire");
        Effect->show();
    }
    tween::moveRect(answer.item, answer.place->localPosition() + flight->offset, flight->seconds)
        .ease(Ease::OutQuad)
        .after(flight->delay)
        .then(this, land);
}

void MoveTweenToPos::callFail() {
    if (typeTween == SettleAndCount) {
        playOnPlaces("sad");
        after(timeDelay, [this] { playOnPlaces("none"); });
    }
}

void MoveTweenToPos::whenTypeFour(bool isFour) {
    // Ignores typeTween, so it applies to the items under any style.
    setAllShown(beginPos, isFour);
}

void MoveTweenToPos::beginClear(bool isFour) {
    setAllShown(endPos, isFour);
}

void MoveTweenToPos::landReappear(const Answer& answer) {
    answer.item->hide();
    Effect->show();
    hideEffectAfter(kEffectSeconds);
    after(kReappearSeconds, [answer] { answer.item->show(); });
}

void MoveTweenToPos::landSwapAtOnce(const Answer& answer) {
    answer.item->hide();
    showEffectOn(answer.place);
    revealAfter(kRevealSeconds, answer.place);
}

void MoveTweenToPos::landRevealBoth(const Answer& answer) {
    landSwapAtOnce(answer);
    // Takes the effect away at 2 s, a second before the step queued by landSwapAtOnce shows the
    // place.
    hideEffectAfter(kEffectSeconds);
    after(kRevealSeconds, [answer] { answer.item->show(); });
}

void MoveTweenToPos::landReturnHome(const Answer& answer) {
    landReappear(answer);
    // Due at the same 7 s at which landReappear shows the item, so it comes back at its starting
    // position.
    after(kReappearSeconds, [answer] { answer.item->setLocalPosition(answer.home); });
}

void MoveTweenToPos::landSpotlight(const Answer& answer) {
    // Counted from the landing, the effect stands alone until 2 s, this item then shows at 1.3
    // scale, all items are back at 5 s and its scale returns to 1 at 8 s.
    hideAll(beginPos);
    showEffectOn(answer.place);
    hideEffectAfter(kEffectSeconds);
    after(kEffectSeconds, [answer] {
        answer.item->show();
        answer.item->setLocalScale(kSpotlightScale);
    });
    showItemsAfter(kSpotlightAloneSeconds);
    after(kSpotlightSeconds, [answer] { answer.item->setLocalScale(1); });
}

void MoveTweenToPos::landRevealLater(const Answer& answer) {
    landSwapAtOnce(answer);
    hideEffectAfter(kEffectSeconds);
    showItemsAfter(kItemsBackSeconds);
}

void MoveTweenToPos::landRevealAtOnce(const Answer& answer) {
    answer.item->hide();
    answer.place->show();
    landStay(answer);
    hideEffectAfter(kEffectSeconds);
    showItemsAfter(2 * timeDelay);
}

void MoveTweenToPos::landSettleAndCount(const Answer& answer) {
    showEffectOn(answer.place);
    answer.item->setLocalScale(kSettledScale);
    hideEffectAfter(config::CHANGE);
    hideEffectAfter(timeDelay);
    after(2 * timeDelay, [this, answer] {
        answer.item->setLocalScale(1);
        if (const auto counter = get<ViewByNumber>()) {
            counter->PlayView(answer.place, answer.index);
        }
    });
}

void MoveTweenToPos::landRevealBriefly(const Answer& answer) {
    answer.item->hide();
    answer.place->show();
    landStay(answer);
    hideEffectAfter(kBriefEffectSeconds);
    // Undoes the swap for all answers, not just this one, which leaves the items visible for the
    // next call.
    after(kBriefRevealSeconds, [this] {
        hideAll(endPos);
        showAll(beginPos);
    });
}

void MoveTweenToPos::landStay(const Answer& answer) {
    showEffectOn(answer.place);
    revealAfter(timeDelay, answer.place);
}

void MoveTweenToPos::landFire(const Answer& answer) {
    answer.item->hide();
    revealAfter(timeDelay, answer.place);
}

void MoveTweenToPos::landBlink(const Answer& answer) {
    landStay(answer);
    // The scale is captured before the next line sets it to zero; in the reverse order, zero would
    // be restored.
    after(timeDelay, [answer, scale = answer.item->localScale()] { answer.item->setLocalScale(scale); });
    answer.item->setLocalScale(0);
}

void MoveTweenToPos::showEffectOn(Ref<Node> place) {
    // Copies a local position, so the effect and the places need parents with the same coordinate
    // space.
    Effect->setLocalPosition(place->localPosition());
    Effect->show();
}

void MoveTweenToPos::hideEffectAfter(float seconds) {
    after(seconds, [this] { Effect->hide(); });
}

void MoveTweenToPos::revealAfter(float seconds, Ref<Node> place) {
    after(seconds, [this, place] {
        place->show();
        Effect->hide();
    });
}

void MoveTweenToPos::showItemsAfter(float seconds) {
    after(seconds, [this] { showAll(beginPos); });
}

void MoveTweenToPos::playOnPlaces(std::string_view state) {
    for (int i = 0; i < beginPos.count(); ++i) {
        // Places without an Animator are skipped, so they may be plain nodes.
        if (const auto animator = endPos[i]->get<Animator>()) {
            animator->restart(state);
        }
    }
}

} // namespace lessons
