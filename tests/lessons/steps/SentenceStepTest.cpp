#include "StepPlay.h"

// The baby at the window, as the sentence lessons share it.
namespace lessons {
namespace {

constexpr const char* kBedroom = "gamesst2_Starters0207";

const char* babyMood(Playtest& child) {
    static std::string mood;
    mood = child.get<Animator>("Asker").state();
    return mood.c_str();
}

bool markIsOn(Playtest& child, const std::string& thing) {
    const Vec3 mark = child.node("Mark").position();
    const Vec3 tapped = child.node("Things/" + thing).position();
    return std::abs(mark.x - tapped.x) < 0.5F && std::abs(mark.y - tapped.y) < 0.5F;
}

TEST(SentenceSteps, EveryThingFliesToItsPlaceAndTheWholeReviewTellsNobody) {
    Playtest child(kBedroom);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);
    EXPECT_EQ(std::string(babyMood(child)), "speak");
    List<std::string> sentences;
    for (int i = 0; i < 4; ++i) {
        const std::string thing = EventCheck::CurrentName;
        sentences.push_back(child.textOf("Prompt"));
        EXPECT_EQ(child.get<Animator>("Window").state(), "DoorOpen");
        EXPECT_EQ(child.countOf("sound " + thing), 0) << "nothing is read as a step starts";
        child.tap(thing);
        const float tapped = child.now();
        EXPECT_EQ(child.sounds().back(), thing + " alone");
        EXPECT_EQ(std::string(babyMood(child)), "smile");
        child.wait(0.1F);
        EXPECT_TRUE(markIsOn(child, thing));
        EXPECT_NEAR(untilSeen(child, thing + " place/Done"), 1.9F, kStepSlack);
        EXPECT_FALSE(child.sees("Things/" + thing));
        EXPECT_EQ(child.sounds().back(), thing);
        child.wait(1.05F);
        EXPECT_EQ(child.get<Animator>("Window").state(), "DoorClose");
        if (i < 3) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, 5, kStepSlack);
            EXPECT_EQ(std::string(babyMood(child)), "speak");
            EXPECT_FALSE(child.sees("Things/" + thing));
            EXPECT_NEAR(untilSeen(child, "Things/" + thing), 2, kStepSlack) << "the things come back 2 s into a step";
            EXPECT_EQ(std::string(babyMood(child)), "none");
        }
    }

    untilEnd(child);
    const float ended = child.now();
    EXPECT_EQ(child.textOf("replay"), "replay");
    for (int i = 0; i < 4; ++i) {
        child.until("Recap/Label " + sentences[i]);
        EXPECT_NEAR(child.now() - ended, 8 * i + 1, kStepSlack);
        EXPECT_EQ(child.get<Animator>("EndAsker").state(), "speak");
    }
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 35, kStepSlack);
    EXPECT_FALSE(child.sees("Crying"));
    child.wait(3);
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
}

TEST(SentenceSteps, TheSecondMissPutsTheThingInPlaceAndOnlyFoundOnesAreReviewed) {
    Playtest child(kBedroom, {.seed = 3});
    child.tap("start");
    child.awaitTurn();
    const std::string revealed = EventCheck::CurrentName;
    const std::string wrong = child.tapOtherThan(revealed);
    EXPECT_EQ(std::string(babyMood(child)), "sad");
    EXPECT_EQ(child.sounds().back(), revealed + " alone") << "a wrong tap says the question's word too";
    child.wait(0.1F);
    EXPECT_TRUE(markIsOn(child, wrong));
    EXPECT_NEAR(child.awaitTurn(), 2.9F, kStepSlack);
    EXPECT_EQ(std::string(babyMood(child)), "none");
    EXPECT_TRUE(child.sees("Things/" + wrong)) << "a wrong thing stays where it is";

    child.tapOtherThan(revealed);
    const float missed = child.now();
    const int cheers = child.countOf("sound yes");
    EXPECT_NEAR(child.until("sound yes"), 3, kStepSlack) << "giving up sounds like a right answer";
    EXPECT_EQ(child.countOf("sound yes"), cheers + 1);
    untilSeen(child, revealed + " place/Done");
    EXPECT_NEAR(child.now() - missed, 5, kStepSlack);
    EXPECT_EQ(child.sounds().back(), revealed);
    EXPECT_FALSE(child.sees("Things/" + revealed));
    child.tap(revealed + " place/Done/Thing");
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 8, kStepSlack);

    List<std::string> found;
    for (int i = 0; i < 3; ++i) {
        child.awaitTurn();
        found.push_back(EventCheck::CurrentName);
        child.tap(found.back());
    }
    untilEnd(child);
    const float ended = child.now();
    EXPECT_EQ(child.textOf("replay"), "TryAgain");
    EXPECT_NEAR(untilSeen(child, "replay"), 27, kStepSlack);
    EXPECT_NEAR(child.now() - ended, 27, kStepSlack);
    EXPECT_TRUE(child.sees("Crying"));
    for (const std::string& thing : found) {
        EXPECT_TRUE(child.sees(thing + " card"));
    }
    EXPECT_FALSE(child.sees(revealed + " card"));
    child.wait(3);
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
}

} // namespace
} // namespace lessons
