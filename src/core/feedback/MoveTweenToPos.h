#pragma once

#include "core/feedback/AnswerMover.h"

namespace lessons {

/// Flies a right answer to its place in one of twelve styles, and flashes an effect as it lands.
class MoveTweenToPos final : public AnswerMover {
public:
    /// The values of `typeTween`.
    enum Style {
        Reappear,       ///< The item vanishes in the effect and reappears at its place much later.
        SwapAtOnce,     ///< Nothing flies: the item vanishes and its place is revealed.
        RevealBoth,     ///< The place is revealed with the item on it.
        ReturnHome,     ///< As `Reappear`, but the item comes back where it started.
        Spotlight,      ///< All items vanish, and this one comes back first, enlarged.
        RevealLater,    ///< The place is revealed after the effect; then the items come back.
        RevealAtOnce,   ///< The place is revealed as the item lands; then the items come back.
        SettleAndCount, ///< The item sits small on its place; then a `ViewByNumber` on this node counts it.
        RevealBriefly,  ///< The place is revealed as the item lands, and hidden again when the items come back.
        Stay,           ///< The item sets off at once and stays on its place.
        Fire,           ///< The item's animator plays "Fire" and the effect shows throughout the flight.
        Blink,          ///< The item shrinks to nothing while the effect lasts.
    };

    static void describe(Schema& schema);

    void MoveToPos(int stt) override;
    /// After a wrong answer: in the style `SettleAndCount` the places look sad for `timeDelay`.
    void callFail();
    /// Shows or hides every item.
    void whenTypeFour(bool isFour);
    /// Shows or hides every place.
    void beginClear(bool isFour);

    Ref<Node> Effect;
    float timeDelay = 3; ///< Seconds; times the later steps of `RevealAtOnce` and the styles after it.

private:
    struct Answer {
        int index;
        Ref<Node> item;
        Ref<Node> place;
        Vec3 home; ///< Where the item stood when it was called.
    };
    using Landing = void (MoveTweenToPos::*)(const Answer&);
    struct Flight;
    static const Flight* flightOf(int style);

    void onStart() override;

    void landReappear(const Answer& answer);
    void landSwapAtOnce(const Answer& answer);
    void landRevealBoth(const Answer& answer);
    void landReturnHome(const Answer& answer);
    void landSpotlight(const Answer& answer);
    void landRevealLater(const Answer& answer);
    void landRevealAtOnce(const Answer& answer);
    void landSettleAndCount(const Answer& answer);
    void landRevealBriefly(const Answer& answer);
    void landStay(const Answer& answer);
    void landFire(const Answer& answer);
    void landBlink(const Answer& answer);

    void showEffectOn(Ref<Node> place);
    void hideEffectAfter(float seconds);
    /// Also ends the effect.
    void revealAfter(float seconds, Ref<Node> place);
    void showItemsAfter(float seconds);
    void playOnPlaces(std::string_view state);
};

} // namespace lessons
