/*
 * Turns a command's text into its numeric code by searching a fixed table from the top.
 */
#include "core/events/LearnEvent.h"

namespace lessons {

int LearnEvent::GameName(const Payload& name) {
    struct Command {
        std::string_view text;
        int code;
    };
    // A text and its enumerator may differ: "STOPLOOPSOUND" yields LOOPSOUND, 18. The codes must
    // stay distinct, since one switch can mix them.
    static constexpr Command kCommands[] = {
        {"start", START},
        {"replay", REPLAY},
        {"intro", INTRO},
        {"allon", ALLON},
        {"alloff", ALLOFF},
        {"bgon", BGON},
        {"bgoff", BGOFF},
        {"LEFT", LEFT},
        {"RIGHT", RIGHT},
        {"REPEAT", REPEAT},
        {"MOVEHAND", MOVEHAND},
        {"NONEHAND", NONEHAND},
        {"STARTREPEAT", STARTREPEAT},
        {"TIMESTART", TIMESTART},
        {"TIMEEND", TIMEEND},
        {"PLAY", PLAY},
        {"PAUSE", PAUSE},
        {"help", HELP},
        {"STOPLOOPSOUND", LOOPSOUND},
        {"Finish", FINISH},
        {"DotBall", DOTBALL},
        {"reset", RESET},
    };
    for (const Command& command : kCommands) {
        if (command.text == name.text()) {
            return command.code;
        }
    }
    // For instance, "start" gives 0, but "Start" matches no row and ends here with 500.
    return kNoCommand;
}

} // namespace lessons
