/*
 * Drags fireflies into the bottle and checks which ones stay, which fly back and when a round is
 * over. Fireflies are looked up by picture name, and a round begins with them flying in, so the
 * tests either wait that flight out or act in the middle of it. The end of a round is recognised
 * by the next spoken Catch or by the end menu.
 */
#include "minigames/quiz/games/fireflies/Firefly.h"

#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

// Time after which the fireflies of a new round are in their places.
constexpr float kFlyInSeconds = 2.1F;

Ref<Node> firefly(std::string_view word) {
    for (const auto& each : scenes().findAll<DomDomController>()) {
        if (each->ItemSprite->picture.name() == word) {
            return each->node();
        }
    }
    return {};
}

// Drops a right firefly into the bottle and sees its popup through: it opens 3 seconds later, says
// the word and closes. Only then can the next drag begin undisturbed.
void bottle(Playtest& child, std::string_view word) {
    child.drag(firefly(word), "Bottle");
    EXPECT_NEAR(child.until([&] { return child.sees("ShowItemPopup"); }), 3, 0.05);
    EXPECT_EQ(child.textOf("ItemWord"), word);
    child.until(concat("sound ", word), 1);
    child.until([&] { return !child.sees("ShowItemPopup"); });
}

TEST(GameBatDomDom, RightFirefliesStayInAnyOrderAndOthersFlyBack) {
    Playtest child = Playtest::quiz(12);
    child.wait(kFlyInSeconds);
    child.tap("Help");
    // One count is from the start of the round, the other from the Help button repeating the word.
    EXPECT_EQ(child.countOf("sound owl"), 2);

    const Vec3 place = firefly("sun")->position();
    // A drop beside the bottle is no answer and stays silent, while a wrong one in the bottle
    // brings one complaint. Both times the firefly is back in place within 0.6 seconds.
    for (const auto& [to, complaints] : {std::pair{"Help", 0}, {"Bottle", 1}}) {
        child.drag(firefly("sun"), to);
        child.wait(0.6F);
        EXPECT_EQ(child.countOf("sound no"), complaints);
        EXPECT_LT(distance(firefly("sun")->position(), place), 0.01);
    }

    // The owl was asked for, but the star is also right and may be caught first.
    bottle(child, "star");
    EXPECT_FALSE(child.canTap(firefly("star")));
    bottle(child, "owl");
    child.until("sound Catch");
    child.wait(kFlyInSeconds);
    bottle(child, "grapes");
    // Catch is said once a round and not again after a catch that leaves something to find.
    EXPECT_EQ(child.countOf("sound Catch"), 2);
    bottle(child, "banana");
    EXPECT_EQ(starsAtTheEnd(child), 3);
}

TEST(GameBatDomDom, TwoCaughtInFlightStayInTheBottleAndBothCount) {
    Playtest child = Playtest::quiz(12);
    // At 1.2 seconds the fireflies are still flying in. The rest of that flight must not pull a
    // caught one out of the bottle.
    child.wait(1.2F);
    child.drag(firefly("owl"), "Bottle");
    child.drag(firefly("star"), "Bottle");
    child.wait(3.1F);
    for (const char* word : {"owl", "star"}) {
        EXPECT_LT(distance(firefly(word)->position(), child.node("Bottle").position()), 0.4);
    }
    child.until("sound Catch", 5);
}

TEST(GameBatDomDom, RoundsThatCannotBeFinishedOrPlacedAreSkipped) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no right answer");
    child.expectError("round 2 is skipped: it has more than 8 answers");
    serveDocument(child, R"({"Ctype": 12, "Waves": [{"Questions": [
        {"Answers": [{}]},
        {"Answers": [{"Value": true}, {}, {}, {}, {}, {}, {}, {}, {}]},
        {"Answers": [{"Value": true}, {}]}]}]})");
    child.launchQuiz(12);
    child.wait(0.1F);
    // Two fireflies can only belong to the third round, since the first has one answer and the
    // second has nine.
    EXPECT_EQ(child.node("Fireflies").childCount(), 2);
}

} // namespace
} // namespace lessons
