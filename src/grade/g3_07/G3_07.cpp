/*
 * Sets up a food shop on the shared shop scenes, supplying its ten words, the wording of the
 * question and which guests speak the second set of voices.
 */
#include "grade/g3_07/G3_07.h"

#include "grade/scaffold/registration.h"

namespace lessons::g3_07 {

using namespace grade;

// The voices1 set has ten keys, nine from the range 11 to 19 and "S_110" added by name.
App App_g3_07({
    .name = "g3_07",
    .suffix = "_g3_07",
    .effects = effectKeys({S_BREAK_BALL, S_XE}),
    .voices = voiceKeys(1, 10, {S_0Y, S_0N}),
    .voices1 = voiceKeys(11, 19, {"S_110"}),
    .voices2 = voiceKeys(21, 26),
    .relays = {"onclickLetter", "onClickHint", "onClickItem", "onClickYes", "onClickNo", "onClickNote"},
    .reportDelay = 3 * config::Delay,
    .startsComplete = true,
});

GRADE_SCAFFOLD(App_g3_07, BareTitle);
ENGINE_COMPONENT(Sence2_g3_07, "g3_07.Sence2_g3_07");
ENGINE_COMPONENT(Sence3_g3_07, "g3_07.Sence3_g3_07");
ENGINE_COMPONENT(Guest_g3_07, "g3_07.Guest_g3_07");

Sence2_g3_07::Sence2_g3_07()
    : ShopPlay(App_g3_07, {.right = config::CHANGE, .wrong = config::MOVE},
               {.words = {"sandwiches", "fries", "salad", "milkshakes", "watermelon", "pancakes", "orange juice",
                          "bread", "fish", "rice"}}) {}

std::string Sence2_g3_07::question(int word) const {
    return "Have you got any " + arrWord[word] + " ?";
}

// Guests 0 and 2 give false; guest 1 and those from 3 on give true.
bool Sence2_g3_07::speaksSecondSet(int guest) const {
    return guest != 0 && guest != 2;
}

} // namespace lessons::g3_07
