#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The vocabulary of the numbered events: their ids, and the codes of the commands that travel on them.
///
///     listen(LearnEvent::EVENTGAME, &Lesson::onCommand);
///     ...
///     switch (LearnEvent::GameName(payload)) {
///     case LearnEvent::START:
class LearnEvent {
public:
    LearnEvent() = delete;

    // Event ids, and what they carry.
    static constexpr int BALLONSBOOM = 1; ///< A burst, dug or dragged node, or "Finish" from a video.
    static constexpr int EVENTGAME = 2;   ///< A command, a button's name or a dropped node.
    static constexpr int EVENTSOUND = 3;  ///< A mute button's command, or "ON" and "OFF" once it has acted.
    static constexpr int EVENTITEMS = 4;  ///< A tapped answer, or a command from a clock or a card.
    static constexpr int VOCABS = EVENTITEMS;
    static constexpr int SOUNDEFFECT = 5;     ///< An effect's name, such as "click" or "yes".
    static constexpr int EVENTITEMSSTEP = 6;  ///< A tapped step item, or its number.
    static constexpr int EVENTITEMSCHECK = 7; ///< A tapped check item.
    static constexpr int EVENTVOCAB = 8;      ///< A node or "text", between vocabulary components.
    static constexpr int LOADVIDEO = 9;       ///< A node dropped on a target that is not its own.
    // These two lie beyond the dispatcher's ids and must not be sent.
    static constexpr int CLOCKCOMPLETE = 11;
    static constexpr int DOWNLOAD = 30;

    // The styles in which an answer moves.
    static constexpr int ZERO_SCALE_TO_NORMAL = 0;
    static constexpr int HALF_SCALE_TO_NORMAL = 1;
    static constexpr int NORMAL_SCALE_TO_NORMAL = 2;
    static constexpr int SCALE_TO_MOVE_LEFT_RIGHT = 3;
    static constexpr int LEFT_RIGHT_MOVE_TO_SCALE = 4;
    static constexpr int ROTATION_MOVE_TO_SCALE = 5;
    static constexpr int ROTATION_MOVE_TO_SCALE_RIGHT = 6;
    static constexpr int SCALEY_MOVE_TO_SCALE = 7;
    static constexpr int JUMP_MOVE_TO_SCALE = 8;
    static constexpr int BIG_SCALE_TO_NORMAL_SCALE = 9;
    static constexpr int THREE_TO_ONE = 10;
    static constexpr int FULL_BIG_TO_SCALE = 11;
    static constexpr int THREE_TO_TWO = 12;
    static constexpr int JUMP_MOVE_TO_JUMP = 13;
    static constexpr int MOVE_TO_OUT = 14;
    static constexpr int MOVE_TO_OUT_AND_COMEBACK = 15;
    static constexpr int OUT_AND_JUMP_TO_BACK = 16;
    static constexpr int THREE_TO_THREE = 17;
    static constexpr int LEFT_TO_BACK = 18;
    static constexpr int RIGHT_TO_BACK = 19;
    static constexpr int DROP_MOVE = 20;
    static constexpr int DOWN_MOVE = 21;
    static constexpr int RIGHT_TO_ROTATION = 22;
    static constexpr int DROP_MOVE_BACK = 23;
    static constexpr int STOP_LOOP_SOUND = 17;

    // Command codes. They are plain enumerations, so that one switch can mix them.
    enum choices { START = 0, REPLAY = 1, INTRO = 2, HELP = 17, LOOPSOUND = 18, DOTBALL = 20, RESET = 21 };
    enum SOUND { ALLON = 3, ALLOFF, BGON, BGOFF };
    enum VOCAB {
        LEFT = 7,
        RIGHT,
        REPEAT,
        MOVEHAND,
        NONEHAND,
        STARTREPEAT,
        TIMESTART,
        TIMEEND,
        PLAY,
        PAUSE,
        FINISH = 19
    };
    static constexpr int kNoCommand = 500;

    /// Where a bundle comes from.
    enum class Load { ONLINE, OFFLINE, CACHE };
    /// How an answer is given.
    enum class TYPEMOVE { DROP, TAP };

    /// The code of a command's text, in its exact letter case. Anything else gives `kNoCommand`.
    static int GameName(const Payload& name);
};

} // namespace lessons
