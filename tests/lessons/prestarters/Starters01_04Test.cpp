#include "lessons/prestarters/Starters01_04.h"

#include "core/relays/ItemClick.h"
#include "effects/boards/scene/collectionBoards.h"
#include "support/Playtest.h"

namespace lessons::starters01_04 {
namespace {

constexpr const char* kId = "gamesst1_Starters0104";
constexpr float kFrames = 0.1F;
constexpr int kTurns = 5;

struct Thing {
    std::string word;
    std::string colour;
};

/// Reads "The fish is orange." in the bubble.
Thing thingAsked(const Playtest& child) {
    const List<std::string> words = split(replaceAll(child.textOf("Speech"), ".", ""), ' ');
    return {words[1], words[3]};
}

void tapPaint(Playtest& child, std::string_view colour) {
    for (const Ref<Node>& paint : child.node("Paints").children()) {
        if (paint->get<ItemClick>()->id == colour) {
            child.tap(*paint);
            return;
        }
    }
}

std::string otherPaint(const Playtest& child, std::string_view colour) {
    for (const Ref<Node>& paint : child.node("Paints").children()) {
        if (paint->get<ItemClick>()->id != colour) {
            return paint->get<ItemClick>()->id;
        }
    }
    return {};
}

Color paintOf(const Playtest& child, const std::string& word) {
    return child.get<Image>("Pictures/" + word).color;
}

TEST(Starters01_04, PaintsEachPictureWhereItStands) {
    Playtest child(kId);
    child.tap("start");
    EXPECT_NEAR(child.until("sound effect"), 1.5, kFrames);
    for (int turn = 0; turn < kTurns; ++turn) {
        EXPECT_NEAR(child.until("sound The "), 1.2, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 1.8, kFrames) << "input opens 3 s into the turn";
        const Thing thing = thingAsked(child);
        const Vec3 place = child.node("Pictures/" + thing.word).localPosition();
        const Color blank = paintOf(child, thing.word);

        tapPaint(child, thing.colour);
        const float tapped = child.now();
        EXPECT_NEAR(child.until([&] { return paintOf(child, thing.word) != blank; }), 2.5, kFrames);
        EXPECT_EQ(paintOf(child, thing.word), child.get<Image>("Load").color);
        EXPECT_EQ(child.node("Pictures/" + thing.word).localPosition(), place) << "the picture stays";
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
        EXPECT_NEAR(child.now() - tapped, turn < kTurns - 1 ? 5.25 : 7.25, kFrames);
    }
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
    EXPECT_EQ(child.textOf("replay"), "replay");
}

TEST(Starters01_04, WrongColoursAreCountedOverTheWholeLesson) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    Thing thing = thingAsked(child);
    tapPaint(child, otherPaint(child, thing.colour));
    EXPECT_NEAR(child.awaitTurn(), 3, kFrames) << "the first miss of the lesson is retried";
    EXPECT_EQ(thingAsked(child).word, thing.word);
    tapPaint(child, thing.colour);
    child.until("sound effect");

    // The second miss, in another turn, ends that turn unpainted at once, and so does every later one.
    for (int turn = 1; turn < kTurns; ++turn) {
        child.awaitTurn();
        thing = thingAsked(child);
        const Color blank = paintOf(child, thing.word);
        tapPaint(child, otherPaint(child, thing.colour));
        const float tapped = child.now();
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
        EXPECT_NEAR(child.now() - tapped, turn < kTurns - 1 ? 1.75 : 3.75, kFrames);
        EXPECT_EQ(paintOf(child, thing.word), blank);
    }
    EXPECT_EQ(child.countOf("sound no"), kTurns);
    child.until("host IDFinish");
    int shown = 0;
    for (int scene = 0; scene < kTurns; ++scene) {
        shown += child.sees(concat("Finish", scene)) ? 1 : 0;
    }
    EXPECT_EQ(shown, 1) << "the board replays the one right turn";
}

TEST(Starters01_04, WithALimitOfOneAndNoBoardTheButtonTellsOfTheMiss) {
    Playtest child(kId);
    child.find<Starters01_04>().FAILMAX = 1;
    child.find<StandFinishTVMovers02_16>().removeFromNode();
    child.tap("start");
    child.awaitTurn();
    const Thing first = thingAsked(child);
    tapPaint(child, otherPaint(child, first.colour));
    const float missed = child.now();
    child.until("sound effect");
    EXPECT_NEAR(child.now() - missed, 1.75, kFrames) << "the first miss already ends the turn";
    for (int turn = 1; turn < kTurns; ++turn) {
        child.awaitTurn();
        tapPaint(child, thingAsked(child).colour);
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
    }
    child.wait(config::MOVE);
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    EXPECT_TRUE(child.hostCalls().empty()) << "without a board nobody tells the host";
}

} // namespace
} // namespace lessons::starters01_04
