#include "templates/dialogue/DialoguePlay.h"

namespace lessons {
namespace {

using testing::IsEmpty;
using namespace dialogueplay;

struct Member {
    const char* sample;
    std::vector<std::string> firstBalloonLine;
};

class DialogueMembers : public testing::TestWithParam<Member> {};

TEST_P(DialogueMembers, APauseHoldsThroughFeedbackAndGameOverIsFinal) {
    const auto& [sample, words] = GetParam();
    Playtest child(sample);
    child.tap("start");
    pop(child, words[0]);
    child.tap("pause");
    const int ticks = child.countOf("sound tick");
    const int pops = child.countOf("sound pop");
    child.wait(20);
    EXPECT_EQ(bubble(child), " " + words[0] + " ");
    child.tap("Ball1");
    EXPECT_EQ(child.countOf("sound pop"), pops);
    EXPECT_EQ(child.countOf("sound no"), 0);
    EXPECT_EQ(child.countOf("sound tick"), ticks);

    child.tap("continue");
    EXPECT_EQ(child.countOf("sound tick"), ticks + 1);
    pop(child, words[1]);
    EXPECT_EQ(child.countOf("sound pop"), pops + 1);
    pop(child, words.back());
    EXPECT_EQ(child.countOf("sound no"), 1);

    child.until("sound gameover", 200);
    const int lines = child.countOf("sound line");
    child.wait(60);
    EXPECT_EQ(child.sounds().back(), "gameover");
    EXPECT_EQ(child.countOf("sound line"), lines);
    EXPECT_TRUE(child.sees("GameOver"));
    EXPECT_FALSE(child.sees("TheEnd"));
    EXPECT_TRUE(child.canTap("replay"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lessons, DialogueMembers,
                         testing::Values(Member{"gamesst1_Starters0102", {"I", "like", "the", "water."}},
                                         Member{"gamesst1_Starters0103", {"Good", "idea,", "let's", "draw!"}}));

} // namespace
} // namespace lessons
