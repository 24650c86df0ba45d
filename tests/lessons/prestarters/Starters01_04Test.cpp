/*
 * Plays a colouring lesson: a sentence names a thing and its colour, the child taps a paint, and
 * the picture is coloured where it stands. A painting is recognised by comparing the picture's
 * colour with the one read before the tap. The tests follow a play without a miss, the count of
 * misses that runs through the whole lesson, the place where the marker stops, and the two endings
 * of a lesson whose board has been removed. Settings, renamed pictures and the removed board are
 * put in place before the start is tapped.
 */
#include "lessons/prestarters/Starters01_04.h"

#include "ColourPlay.h"
#include "effects/boards/scene/collectionBoards.h"

namespace lessons::starters01_04 {
namespace {

using namespace colours;

constexpr const char* kId = "gamesst1_Starters0104";
constexpr float kFrames = 0.1F;
constexpr int kTurns = 5;

// Returns the colour by value, so a reading taken before the tap can still be compared after the
// picture is painted.
Color paintOf(const Playtest& child, const std::string& word) {
    return child.get<Image>("Pictures/" + word).color;
}

TEST(Starters01_04, PaintsEachPictureWhereItStands) {
    Playtest child(kId);
    child.tap("start");
    EXPECT_NEAR(child.until("sound effect"), 1.5, kFrames);
    for (int turn = 0; turn < kTurns; ++turn) {
        EXPECT_NEAR(child.until("sound The "), 1.2, kFrames);
        // 1.2 s to the sentence and 1.8 s more make the 3 s.
        EXPECT_NEAR(child.awaitTurn(), 1.8, kFrames) << "input opens 3 s into the turn";
        const Thing thing = thingAsked(child);
        const Vec3 place = child.node("Pictures/" + thing.word).localPosition();
        const Color blank = paintOf(child, thing.word);

        tapPaint(child, thing.colour);
        const float tapped = child.now();
        EXPECT_NEAR(child.until([&] { return paintOf(child, thing.word) != blank; }), 2.5, kFrames);
        // The picture takes exactly the colour that the Load image has at that moment.
        EXPECT_EQ(paintOf(child, thing.word), child.get<Image>("Load").color);
        EXPECT_EQ(child.node("Pictures/" + thing.word).localPosition(), place) << "the picture stays";
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
        // The win sound comes 2 s later than a sweep would, hence 5.25 s between turns and 7.25 s
        // after the last one.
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
    // The same turn opens again 3 s after the miss, and the word asked has to be unchanged.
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
        // With no painting to show, a lost turn closes 3.5 s sooner than a right one: 5.25 - 3.5 =
        // 1.75 s, or 7.25 - 3.5 = 3.75 s for the last.
        EXPECT_NEAR(child.now() - tapped, turn < kTurns - 1 ? 1.75 : 3.75, kFrames);
        EXPECT_EQ(paintOf(child, thing.word), blank);
    }
    // One miss in the first turn and one in each of the four after it add up to the number of
    // turns.
    EXPECT_EQ(child.countOf("sound no"), kTurns);
    child.until("host IDFinish");
    int shown = 0;
    for (int scene = 0; scene < kTurns; ++scene) {
        shown += child.sees(concat("Finish", scene)) ? 1 : 0;
    }
    EXPECT_EQ(shown, 1) << "the board replays the one right turn";
}

TEST(Starters01_04, TheMarkerPaintsBreadOnItsPlaceAndAnyOtherPictureBesideIt) {
    Playtest child(kId);
    child.find<Starters01_04>().ISNORANDOM = true;
    child.node("Pictures/apple").setName("bread"); // The first picture asked.
    child.tap("start");
    // Half of this size is the offset expected for the fish: a marker of 100 by 60 would stop 50
    // to the side and 30 up from the picture's position. For bread the offset is zero.
    const Vec2 marker = child.node("Brush").rect().size();
    for (const auto& [name, offset] :
         {std::pair{"bread", Vec3{}}, std::pair{"fish", Vec3{marker.x / 2, marker.y / 2, 0}}}) {
        SCOPED_TRACE(name);
        child.awaitTurn();
        Node& picture = child.node(concat("Pictures/", name));
        const Color blank = picture.get<Image>()->color;
        tapPaint(child, thingAsked(child).colour);
        child.until([&] { return picture.get<Image>()->color != blank; });
        // Compared as soon as the colour changes, while the marker is still at the picture.
        EXPECT_EQ(child.node("Brush").localPosition(), picture.localPosition() + offset);
        child.until("sound effect");
    }
}

/// Gives the end page the two things that a lesson without a board shows or hides: one for a lesson without a miss,
/// and one for a lesson with some.
std::pair<Node*, Node*> markEndings(Playtest& child) {
    List<Ref<Node>>& items = child.find<Starters01_04>().dataEditor->ItemGame;
    // Makes room for indexes 11 and 12: the lesson shows the first after a play without a miss and
    // the second after one with misses. The list and the end page hold the nodes; the returned
    // pointers are for looking at them.
    items.resize(13);
    items[11] = Node::create("AllRight", child.node("End"));
    items[12] = Node::create("SomeMissed", child.node("End"));
    return {&*items[11], &*items[12]};
}

TEST(Starters01_04, WithoutABoardAndWithoutAMissTheEndShowsItsOwnThing) {
    Playtest child(kId);
    child.find<StandFinishTVMovers02_16>().removeFromNode();
    const auto [allRight, someMissed] = markEndings(child);
    // Both start in the state opposite to the one expected, so the checks at the end pass only if
    // the lesson has switched each of them.
    allRight->hide();
    someMissed->show();
    const std::string caption = child.textOf("replay");
    child.tap("start");
    for (int turn = 0; turn < kTurns; ++turn) {
        child.awaitTurn();
        tapPaint(child, thingAsked(child).colour);
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
    }
    EXPECT_TRUE(allRight->isShown());
    EXPECT_FALSE(someMissed->isShown());
    EXPECT_EQ(child.textOf("replay"), caption) << "the button keeps the scene's caption";
}

TEST(Starters01_04, WithALimitOfOneAndNoBoardTheButtonTellsOfTheMiss) {
    Playtest child(kId);
    // Set before the start, so the first miss already reaches the limit; in the test of counted
    // misses above, the first one is retried.
    child.find<Starters01_04>().FAILMAX = 1;
    child.find<StandFinishTVMovers02_16>().removeFromNode();
    const auto [allRight, someMissed] = markEndings(child);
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
    // The caption is read after this pause, not at the win sound itself.
    child.wait(config::MOVE);
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    EXPECT_FALSE(allRight->isShown());
    EXPECT_TRUE(someMissed->isShown());
    EXPECT_TRUE(child.hostCalls().empty()) << "without a board nobody tells the host";
}

} // namespace
} // namespace lessons::starters01_04
