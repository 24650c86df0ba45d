/*
 * Plays the archery game through touches on the screen and checks the arrow's flight, the verdict
 * sounds and the state of the boards. Boards are found by the picture they show and turned into
 * screen points to aim at. A shot takes about a second to land, so the tests time their waits and
 * extra taps around that moment.
 */
#include "minigames/quiz/games/archery/GameBanCung.h"

#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

// A screen point that lies in no board's lane, so a shot at it gets no verdict.
constexpr Vec2 kBetweenLanes{667, 500};

// The picture is the first child of its board, so callers use parent() to reach the board itself.
// The Ref is empty if no board shows the name, and spotOf must not be called then.
Ref<Node> pictureOf(Playtest& child, std::string_view pictureName) {
    for (const Ref<Node>& board : child.node("Boards").children()) {
        if (board->child(0).get<Image>()->picture.name() == pictureName) {
            return board->child(0);
        }
    }
    return {};
}

Vec2 spotOf(Playtest& child, std::string_view pictureName) {
    return worldToScreen(pictureOf(child, pictureName)->position());
}

// Shoots at a right board. The verdict comes about 1 second after the shot, so at 0.95 seconds the
// arrow must be almost at the spot. Waiting for the popup to go leaves the game ready for the next
// shot.
void hit(Playtest& child, Vec2 spot) {
    child.tap(spot);
    child.wait(0.95F);
    EXPECT_LT(distance(worldToScreen(child.node("Arrow").position()), spot), 30);
    child.until("sound yes", 0.1F);
    child.until([&] { return !child.sees("ShowItemPopup"); });
}

TEST(GameBanCung, ADraggedAimAndATouchBothShootAndOnlyTheNamedBoardCounts) {
    Playtest child = Playtest::quiz(21);
    child.until("sound pear");
    EXPECT_FALSE(child.sees("Preview"));

    const Ref<Node> lemon = pictureOf(child, "lemon")->parent();
    // Measured while the board stands upright, because the wrong hit below tips it over.
    const Vec2 lemonSpot = spotOf(child, "lemon");
    child.press(kBetweenLanes);
    child.moveTo(lemonSpot);
    child.wait(2);
    EXPECT_TRUE(child.sees("AimingLine"));
    EXPECT_NEAR(lemon->localScale().x, 1.5, 0.01);
    child.release();
    EXPECT_NEAR(child.until("sound no"), 1, 0.04);
    child.wait(0.7F);
    EXPECT_NEAR(lemon->localRotation().x, -90, 0.01);

    hit(child, spotOf(child, "pear"));
    // The lemon was wrong while the pear was asked for and is right now, so its board must be
    // standing again.
    hit(child, lemonSpot);
    EXPECT_EQ(lemon->localRotation(), Vec3());
    EXPECT_EQ(child.get<CanvasGroup>("Board3").alpha, 0);
    EXPECT_TRUE(child.heard("cake"));

    child.tap("Preview");
    EXPECT_EQ(child.get<Image>("QuestionPicture").picture.name(), "party");
    child.tap("Close");
    EXPECT_FALSE(child.sees("PreviewPanel"));
    hit(child, spotOf(child, "birthday-cake"));
    // The one wrong shot costs no star.
    EXPECT_EQ(starsAtTheEnd(child), 3);
    EXPECT_EQ(child.countOf("sound no"), 1);
}

TEST(GameBanCung, NothingIsJudgedDuringTheGuideBetweenLanesOrWhileAShotIsJudged) {
    Playtest child = Playtest::quiz(21);
    child.wait(0.4F);
    EXPECT_EQ(child.get<CanvasGroup>("Guide").alpha, 1);
    child.tap(Vec2{173, 390});
    child.until("sound pear");

    ASSERT_EQ(pictureOf(child, "pear")->parent()->name(), "Board0");
    child.tap(kBetweenLanes);
    child.wait(2);
    // Counts the tap during the guide as well as the shot between the lanes; neither may be
    // judged.
    EXPECT_EQ(child.countOf("sound yes") + child.countOf("sound no"), 0);

    const Vec2 pear = spotOf(child, "pear");
    child.tap(spotOf(child, "carrot"));
    // These taps fall 0.45, 0.9 and 1.35 seconds after the shot: two while the arrow flies, one
    // after it has landed. None may start a shot of its own.
    for (int i = 0; i < 3; ++i) {
        child.wait(0.45F);
        child.tap(pear);
    }
    child.wait(3);
    EXPECT_EQ(child.countOf("sound no"), 1);
    EXPECT_EQ(child.countOf("sound yes"), 0);
    hit(child, spotOf(child, "pear"));
}

TEST(GameBanCung, ARoundWithMoreAnswersThanBoardsIsSkipped) {
    Playtest child;
    child.expectError("round 1 is skipped: it has more than 4 answers");
    serveDocument(child, R"({"Ctype": 21, "Waves": [{"Questions": [
        {"Answers": [{"Value": true}, {}, {}, {}, {}]}]}]})");
    child.call("LoadGame", "21");
    child.until([&] { return child.sees("GameOverMenu"); }, 2);
}

} // namespace
} // namespace lessons
