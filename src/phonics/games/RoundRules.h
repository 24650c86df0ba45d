#pragma once

#include "core/config.h"

// The tables in which the round games differ. The defaults are those of `B2::MainGame`, and times are seconds.
namespace lessons {

/// A wait that grows with the number of words on the finish panel.
struct ParadeWait {
    float secondsFor(int words) const { return fixed + perWord * static_cast<float>(words); }

    float fixed = 0;
    float perWord = 0;
};

/// How the words that were won come back on the finish panel, one after another.
struct WordParade {
    float interval = 2;
    float itemGrowth = config::MOVE;
    bool saysWhenGrown = true; ///< Otherwise a word is said as its item begins to grow.
    bool usesGrid = false;     ///< Takes its places from the game's `BuildPos`, if it has one.
    ParadeWait beforeButton = {};
    float buttonGrowth = config::MOVE;
};

/// Each word said as its item begins to grow, for half a second, and the button three seconds after the last.
inline constexpr WordParade kQuickParade = {
    .itemGrowth = config::Delay, .saysWhenGrown = false, .beforeButton = {3, 2}, .buttonGrowth = config::Delay};

struct RoundRules {
    /// A mark beside its item's middle.
    static constexpr Vec3 kAside{50, 10, 0};

    bool wipesIn = false; ///< The play panel opens behind the wipe, with the introduction.
    float startToFirstRound = config::CHANGE + config::Delay;
    float wordPeriod = 2 * config::CHANGE;
    bool answersStopWordLoop = true; ///< Otherwise the game starts the loop once, and it runs on.

    float rightTapToResult = config::CHANGE;
    float resultToRoundEnd = config::CHANGE;
    float contentPulse = 0; ///< What a found word's content item pulses to, three times; nothing at zero.
    Vec3 tickOffset = kAside;

    float wrongTapToSound = config::Delay;
    float wrongTapToRetry = config::CHANGE;
    float lastMissToRoundEnd = config::CHANGE;
    bool givingUpSettlesItem = false; ///< A word given up puts its item back at its full size.
    Vec3 crossOffset = {};

    bool tapRestartsItemSound = true; ///< Otherwise a tap only turns up the sound that the item is playing.

    bool wipesBetweenRounds = false; ///< As a round ends and another follows.
    float betweenRounds = config::CHANGE;
    float wipe = config::EFFECT;
    float lastRoundToFinish = 2 * config::CHANGE;
    float finishToParade = config::CHANGE;

    WordParade allRight = {.beforeButton = {3, 1}, .buttonGrowth = 1.5F};
    WordParade someMissed = {.usesGrid = true, .beforeButton = {config::CHANGE, 2}};
    ParadeWait beforeReport = {config::CHANGE, 2}; ///< Only a game without a missed word reports.
};

/// The games whose items pop up one by one and stay where they stand: a word every 4 s, the sound of a miss a second
/// later, the cross beside its item, a wipe between rounds, and a quick parade.
inline RoundRules poppingItemRules(float startToFirstRound, float finishToParade) {
    return {.wipesIn = true,
            .startToFirstRound = startToFirstRound,
            .wordPeriod = 4,
            .rightTapToResult = config::MOVE,
            .wrongTapToSound = config::MOVE,
            .givingUpSettlesItem = true,
            .crossOffset = RoundRules::kAside,
            .wipesBetweenRounds = true,
            .lastRoundToFinish = config::CHANGE,
            .finishToParade = finishToParade,
            .allRight = kQuickParade,
            .someMissed = kQuickParade,
            .beforeReport = {config::Delay, 2}};
}

} // namespace lessons
