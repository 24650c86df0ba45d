/*
 * Traces letters and scratches cards with pointer paths worked out from the live scene. Stroke
 * points are turned from the word's own space into screen points and followed in order; once the
 * last stroke is done, the letter gives way to a covered card that is rubbed free in a zigzag.
 * Rounds can also come from a small document given to the test server, so that whole alphabets or
 * broken rounds can be played. Further tests cover the authoring helpers of the guide points and
 * the lines that a free touch leaves behind.
 */
#include "minigames/quiz/games/tracing/GameVietChu.h"
#include "platform/Picture.h"

#include "engine/input/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Polyline.h"
#include "minigames/quiz/QuizSupport.h"
#include "minigames/quiz/games/tracing/ItemGuideVietChu.h"
#include "minigames/quiz/games/tracing/WordController.h"

namespace lessons {
namespace {

constexpr int kTracing = 3;

// Guide points in view are the sign that a letter is ready for tracing. Call this again in each
// round rather than keep the reference from an earlier one.
WordController& awaitWord(Playtest& child) {
    child.until([&] { return child.sees("ItemGuide"); });
    return child.find<WordController>();
}

List<Vec2> strokeOnScreen(const WordController& word, int stroke) {
    List<Vec2> points;
    for (const Vec3 point : word.ListLines[stroke].ListPos) {
        points.push_back(worldToScreen(word.node().toWorld(point)));
    }
    return points;
}

void follow(Playtest& child, const List<Vec2>& points) {
    // The list must not be empty. The pointer goes down on the first point, visits the points in
    // order at 0.05 seconds apiece and is lifted after the last, which is when an unfinished
    // stroke is undone.
    child.press(points.front());
    for (const Vec2 point : points) {
        child.moveTo(point, 0.05F);
    }
    child.release();
}

void traceWord(Playtest& child) {
    const WordController& word = awaitWord(child);
    for (int stroke = 0; stroke < word.ListLines.count(); ++stroke) {
        follow(child, strokeOnScreen(word, stroke));
    }
}

/// Rubs to and fro down the card, over that share of its height.
void scratch(Playtest& child, float share = 1) {
    // The cover can be in the scene while the transition still hides it, so both conditions have
    // to hold before rubbing starts.
    child.until([&] { return child.sees("Cover") && !child.sees("TransitionPopup"); });
    constexpr int kRows = 8;
    const Node& card = child.node("Cover");
    const Box box = card.rect();
    List<Vec2> zigzag;
    for (int row = 0; row <= kRows; ++row) {
        // Nine points run from the top edge downwards, left on even rows and right on odd ones.
        // With a share of 0.4, row 4 lies a fifth of the way down and row 8 two fifths; with 1,
        // row 8 reaches the bottom edge.
        const float y = mix(box.max.y, box.min.y, share * static_cast<float>(row) / kRows);
        zigzag.push_back(worldToScreen(card.toWorld({row % 2 == 0 ? box.min.x : box.max.x, y})));
    }
    follow(child, zigzag);
}

// A guide point that has been passed stops catching the pointer, so this counts what is left of
// the current stroke.
int pointsLeft() {
    const auto points = scenes().findAll<ItemGuideVietChu>();
    return static_cast<int>(
        std::ranges::count_if(points, [](const auto& point) { return point->img->catchesPointer; }));
}

std::string roundOf(std::string_view text, int answers = 2) {
    const List<std::string> all(answers, R"({"ImageAns": "/Uploads/dot.svg"})");
    // The text goes into the JSON unescaped, so it must hold no quotation marks or backslashes.
    return concat(R"({"TextQues": ")", text, R"(", "Answers": [)", join(all, ","), "]}");
}

void serveRounds(Playtest& child, const List<std::string>& rounds) {
    const std::string document =
        concat(R"({"Ctype": 3, "IsEnglish": true, "Waves": [{"Questions": [)", join(rounds, ","), "]}]}");
    // The lambda owns a copy of the document because the server calls it after this function has
    // returned. Requests for anything but the document get one black square, which is encoded once
    // and reused.
    child.server().setHandler([document](const std::string& target, server::Reply& reply) {
        static const std::string dot = platform::encodePng(platform::Picture({88, 88}, {0, 0, 0, 255}));
        reply = {.body = asksForDocument(target) ? document : dot};
    });
}

TEST(GameVietChu, ThreeLettersAndTheirCardsEndOnThreeStars) {
    Playtest child = Playtest::quiz(kTracing);
    const List<Vec2> firstStroke = strokeOnScreen(awaitWord(child), 0);
    // A press and release on the first point starts the stroke and leaves it at once.
    follow(child, {firstStroke.front()});
    EXPECT_EQ(pointsLeft(), firstStroke.count()) << "a stroke that is left unfinished is undone";
    for (const char* word : {"apple", "bear", "cat"}) {
        traceWord(child);
        EXPECT_NEAR(child.until("sound firework"), 1, 0.05);
        EXPECT_TRUE(child.sees("Confetti"));
        child.until("sound page");
        EXPECT_NEAR(child.until("sound What is this?"), 0.7, 0.05);
        EXPECT_FALSE(child.sees("Confetti") || child.sees("Letter"));

        // Rubbing two fifths of the card must not reveal the word. The full pass afterwards does,
        // and progress then reads exactly 1.
        scratch(child, 0.4F);
        EXPECT_FALSE(child.heard(word)) << "most of it is still covered";
        scratch(child);
        EXPECT_EQ(child.countOf(concat("sound ", word)), 1);
        EXPECT_EQ(child.find<ScratchCard>().progress(), 1);
    }
    EXPECT_EQ(starsAtTheEnd(child), 3);
    EXPECT_EQ(child.countOf("sound Trace-the"), 3);
    EXPECT_EQ(child.countOf("sound You-wrote"), 3);
    // Two for each of the three rounds: one for the traced letter and one for the uncovered card.
    EXPECT_EQ(child.countOf("sound firework"), 6);
}

TEST(GameVietChu, AStrokeMustStartOnItsFirstPointAndIsUndoneWhenLeftUnfinished) {
    Playtest child = Playtest::quiz(kTracing);
    const WordController& word = awaitWord(child);
    follow(child, strokeOnScreen(word, 0));
    // This is the ink of the finished stroke alone. An undone second stroke has to bring the share
    // back to exactly this value, with no trace left and nothing taken from the first.
    const float firstStroke = word.WordPaint->inkedShare();
    EXPECT_GT(firstStroke, 0.3);

    const List<Vec2> second = strokeOnScreen(word, 1);
    // Drawn backwards, the stroke does reach its first point, but the press did not start there,
    // so no point may be used up.
    child.press(second.back());
    child.moveTo(second.front(), 0.3F);
    EXPECT_EQ(pointsLeft(), second.count());
    child.release();
    EXPECT_EQ(word.WordPaint->inkedShare(), firstStroke);

    child.press(second[0]);
    child.moveTo(second[2], 0.3F);
    child.wait(1);
    // Going from point 0 to point 2 also passes point 1, so three points are gone. Resting for a
    // second with the pointer down undoes nothing; the release does.
    EXPECT_EQ(pointsLeft(), second.count() - 3);
    EXPECT_GT(word.WordPaint->inkedShare(), firstStroke);
    child.release();
    EXPECT_EQ(pointsLeft(), second.count());
    EXPECT_EQ(word.WordPaint->inkedShare(), firstStroke);

    follow(child, second);
    follow(child, strokeOnScreen(word, 2));
    // The word is complete by now, and a late touch must not start a stroke or set off the ending
    // a second time.
    child.tap(second[0]); // During the final pulse.
    child.wait(10);
    EXPECT_EQ(child.countOf("sound You-wrote"), 1);
    EXPECT_EQ(child.countOf("sound page"), 1);
    child.mash(60);
}

TEST(GameVietChu, EveryLetterOfBothCasesCanBeTraced) {
    const List<std::string> letters = characters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    List<std::string> rounds;
    for (const std::string& letter : letters) {
        rounds.push_back(roundOf(letter));
    }
    Playtest child;
    serveRounds(child, rounds);
    child.launchQuiz(kTracing);
    for (const std::string& letter : letters) {
        traceWord(child);
        // Paint disappears when the last stroke is accepted. If it is still in view, some stroke
        // of this letter could not be followed, and going on would blame the next letter.
        ASSERT_FALSE(child.sees("Paint")) << letter;
        // Moves on directly, so that none of the 52 cards has to be scratched.
        child.find<GameVietChu>().NextWave();
        child.frames(2);
    }
    EXPECT_EQ(starsAtTheEnd(child), 3);
}

TEST(GameVietChu, RoundsWithoutAPlainKnownWordOrWithoutPicturesAreSkipped) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no text");
    child.expectError("round 2 is skipped: its text is no plain word");
    child.expectError("round 3 is skipped: there is no template for \"zebra\"");
    child.expectError("round 4 is skipped: it needs two answers with pictures");
    // The first four rounds fail for a different reason apiece, in the order of the errors
    // expected above. Just the last one, a lone "i" with two pictures, can be played, and it is
    // enough for three stars.
    serveRounds(child, {roundOf(""), roundOf("../Upper/A"), roundOf("zebra"), roundOf("x", 1), roundOf("i")});
    child.launchQuiz(kTracing);
    traceWord(child);
    scratch(child);
    EXPECT_EQ(starsAtTheEnd(child), 3);
}

TEST(GameVietChu, AnAuthorCanAddAPointAndPreviewThemAll) {
    Playtest child = Playtest::quiz(kTracing);
    WordController& word = awaitWord(child);
    ItemGuideVietChu& point = child.find<ItemGuideVietChu>();
    point.inputCurrentLine = 2;
    point.AddPos();
    // The guide that was found stands on the first point of stroke 0, so that position is what
    // gets appended to stroke 2.
    EXPECT_EQ(word.ListLines[2].ListPos.back(), word.ListLines[0].ListPos.front());
    word.PreviewItemGuide();
    // Search::All brings in the hidden guides of later strokes as well. The extra one is the point
    // just added, which has a preview but no guide yet.
    EXPECT_EQ(scenes().findNodes("Letter/ItemPreview").count(),
              scenes().findNodes("ItemGuide", Search::All).count() + 1);
}

TEST(FollowPointGameVietChu, EachTouchLeavesALineOfItsOwn) {
    Playtest child = Playtest::fixture(R"(
- {name: Pen, FollowPointGameVietChu: {LinePrefab: {name: Ink, Polyline: {}, EdgeCollider: {}}}}
)");
    follow(child, {{667, 375}, {672, 375}});
    follow(child, {{667, 375}, {767, 375}});
    const auto lines = scenes().findAll<Polyline>();
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines[0]->points.count(), 2) << "five pixels are too short a step";
    // A hundred pixels to the right of x = 667 make one world unit, so the second line ends at x =
    // 1.
    EXPECT_NEAR(lines[1]->points.back().x, 1, 0.01);
    EXPECT_EQ(lines[1]->get<EdgeCollider>()->points.count(), lines[1]->points.count());
}

} // namespace
} // namespace lessons
