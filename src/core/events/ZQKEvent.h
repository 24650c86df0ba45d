#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The flags that lessons share, and the names of their events on the `EventManager`. The flags outlive scenes.
class ZQKEvent {
public:
    ZQKEvent() = delete;

    /// True while answers are accepted. A controller closes it when it is created, opens it when it waits for an answer
    /// and closes it while it judges one.
    static inline RunVar<bool> Gamelock;
    static inline RunVar<std::string> wordCurrent; ///< The word that a balloon lesson asks for.
    static inline RunVar<int> CountSound;          ///< The closing narration that goes with `EFFECTSTAR`.
    static inline RunVar<bool> isEndDrag;          ///< Cleared when a drag begins, set when it ends.

    // Event names.
    static constexpr const char* YES = "yes";
    static constexpr const char* NO = "no";
    static constexpr const char* STARTGAME = "startgame";
    static constexpr const char* REPLAYGAME = "replaygame";
    static constexpr const char* BEGIN = "begin";
    static constexpr const char* ROLLOVER = "rollover";
    static constexpr const char* ROLLOVERM2 = "rolloverm2";
    static constexpr const char* CLOCKCOMPLETE = "clockcomplete";
    static constexpr const char* PAUSE = "pause";
    static constexpr const char* COUNTINUE = "countinue";
    static constexpr const char* OPENINTRO = "openintro";
    static constexpr const char* CLOSEINTRO = "closeintro";
    static constexpr const char* TOUCH = "Touch";
    static constexpr const char* SOUND = "sound";
    static constexpr const char* STEPGAME = "stepgame";
    static constexpr const char* CLICKHEART = "clickHeart";
    static constexpr const char* EFFECTSTAR = "effectstar"; ///< A right answer has reached its place.
    static constexpr const char* BOOM = "boom";             ///< A balloon has burst.
    static constexpr const char* GAMEOVER = "gameover";     ///< The last heart is lost.
    static constexpr const char* ARROW = "arrow";           ///< An arrow's target was tapped.
    static constexpr const char* BGON = "bgOn";
    static constexpr const char* BGOFF = "bgOff";
    static constexpr const char* SOUNDREPEAT = "soundrepeat";

    // Commands of the touch cards, sent on `LearnEvent::EVENTITEMS`.
    static constexpr const char* LEFT = "LEFT";
    static constexpr const char* RIGHT = "RIGHT";
    static constexpr const char* REPEAT = "REPEAT";

    static constexpr int BALLONSBOOM = 1;
    static constexpr int FAILBALOONMAX = 2;           ///< The fail limit of the balloon lessons.
    static constexpr const char* STRSPACE = " .... "; ///< Stands for a sentence's missing word.
    static constexpr Vec3 posBar{0, -20, 0};
    static constexpr Vec3 posBarMini{181, -10, 0};
};

} // namespace lessons
