/*
 * Spells words by dragging letter bubbles onto their slots, and checks the snapping, the order of
 * the letters and the change from word to word. The helpers turn world positions into screen drags
 * and report the last sound, which tells a hit from a miss. Placing a letter changes the order in
 * which bubbles are found, so tests that go on after a drop keep the list they took at the start.
 * The last test drags a plain canvas item instead.
 */
#include "minigames/quiz/games/spelling/GameDanhVan.h"

#include "engine/ui/Sprite.h"
#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

using Bubbles = List<Ref<Node>>;

/// In the word's order, until one is placed.
Bubbles bubbles() {
    return scenes().findNodes("Bubble");
}

// Sorts its own copy by position, so the caller's list keeps the order of the word.
std::string readLeftToRight(Bubbles row) {
    std::ranges::sort(row, {}, [](const Ref<Node>& bubble) { return bubble->position().x; });
    std::string word;
    for (const Ref<Node>& bubble : row) {
        word += bubble->child(0).get<Sprite>()->picture.name();
    }
    return word;
}

// Each bubble knows its own slot, which is what tells two equal letters apart.
Vec3 slotOf(Ref<Node> bubble) {
    return bubble->get<DragDropGameDanhVan>()->Place->position();
}

/// Tells what is heard.
std::string drop(Playtest& child, Ref<Node> bubble, Vec3 where) {
    // The wait gives the verdict time to sound. A drop that makes no sound returns the one before
    // it, so tests with silent drops count sounds instead.
    child.drag(worldToScreen(bubble->position()), worldToScreen(where));
    child.wait(0.3F);
    return child.sounds().back();
}

void spell(Playtest& child) {
    // The list is taken once, before the first drop, so the order it changes does not matter here.
    for (const Ref<Node>& bubble : bubbles()) {
        drop(child, bubble, slotOf(bubble));
    }
}

TEST(Spelling, ThreeWordsEndOnThreeStarsAndARepeatedLetterFitsOnlyItsOwnSlot) {
    Playtest child = Playtest::quiz(5);
    child.wait(0.1F);
    EXPECT_EQ(child.get<Image>("WordPicture").picture.name(), "fish");
    // The letters must be mixed; a row that already spelt the word would leave nothing to do.
    EXPECT_NE(readLeftToRight(bubbles()), "FISH");
    for (const char* word : {"FISH", "CRAB"}) {
        spell(child);
        EXPECT_EQ(readLeftToRight(bubbles()), word);
        awaitNextRound(child);
    }

    const Bubbles apple = bubbles();
    // Bubbles 1 and 2 are both a P, yet the second P is refused on the slot of the first.
    EXPECT_EQ(drop(child, apple[2], slotOf(apple[1])), "no");
    spell(child);
    EXPECT_EQ(starsAtTheEnd(child), 3);
    EXPECT_EQ(child.countOf("sound apple"), 1);
    // The page sounds between words, so three words give two.
    EXPECT_EQ(child.countOf("sound page"), 2);
}

TEST(Spelling, ALetterSnapsWithinHalfAUnitAndCountsOnce) {
    Playtest child = Playtest::quiz(5);
    child.wait(0.1F);
    const Bubbles fish = bubbles();
    const Ref<Node> letter = fish[0];
    for (const Vec3 miss : {Vec3{0.51F, 0}, Vec3{0, -0.51F}}) {
        EXPECT_EQ(drop(child, letter, slotOf(letter) + miss), "no");
        EXPECT_LT(distance(letter->position(), slotOf(letter) + miss), 0.005);
    }
    // An offset of 0.49 on both axes is about 0.69 away in a straight line and still snaps. The
    // limit of 0.5 therefore holds for each axis by itself, while 0.51 on one axis is a miss.
    EXPECT_EQ(drop(child, letter, slotOf(letter) + Vec3{0.49F, -0.49F}), "yes");

    // If each of these drops counted, FISH would be complete and the page would turn. The letter
    // only snaps back, without a second yes.
    for (int again = 0; again < 4; ++again) {
        drop(child, letter, slotOf(letter) + Vec3{0.3F, 0});
    }
    EXPECT_EQ(letter->position(), slotOf(letter));
    EXPECT_EQ(child.countOf("sound yes"), 1);
    EXPECT_FALSE(child.heard("page"));

    // A letter left exactly on a placed one can still be picked up.
    EXPECT_EQ(drop(child, fish[3], slotOf(fish[3])), "yes");
    EXPECT_EQ(drop(child, fish[1], slotOf(fish[3])), "no");
    EXPECT_EQ(drop(child, fish[1], slotOf(fish[1])), "yes");
}

TEST(Spelling, WordsThatCannotBeSpeltAreSkippedAndALongOneStillFits) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no text");
    child.expectError("round 2 is skipped: there is no letter \"2\"");
    // The first question has no text, the second needs a picture for the digit 2, and the third
    // loses its outer spaces, which leaves 12 letters.
    serveDocument(child, R"({"Ctype": 5, "IsEnglish": true, "Waves": [{"Questions": [
        {}, {"TextQues": "r2d2"}, {"TextQues": " hippopotamus "}]}]})");
    child.launchQuiz(5);
    child.wait(0.1F);
    ASSERT_EQ(bubbles().count(), 12);
    for (const Ref<Node>& bubble : bubbles()) {
        // Slots are centred on 0, so this bounds the row on both sides.
        EXPECT_LT(std::abs(slotOf(bubble).x), 8.3);
    }
    spell(child);
    EXPECT_EQ(starsAtTheEnd(child), 3);
}

TEST(Spelling, ACanvasItemFollowsTheFingerAndItsDropIsLogged) {
    std::string log;
    Playtest child = Playtest::fixture(R"(
- name: CanvasManager
  Canvas: {}
  children:
    - {name: Target, at: [200, 0], size: [100, 100], Image: {}, ItemDropGameSpell: {}}
    - {name: Item, size: [100, 100], Image: {}, CanvasGroup: {}, ItemDragGameSpell: {}})",
                                       {.onLog = [&log](std::string_view line) { log += line; }});
    child.press("Item");
    child.moveTo("Target");
    EXPECT_FLOAT_EQ(child.get<CanvasGroup>("Item").alpha, 0.7F);
    child.release();
    // Target stands 200 to the right of Item, and dragging from one middle to the other moves Item
    // by just that. Item then covers Target, which still has to receive the drop.
    EXPECT_NEAR(child.node("Item").anchoredPosition().x, 200, 0.1);
    EXPECT_EQ(child.get<CanvasGroup>("Item").alpha, 1);
    EXPECT_TRUE(child.canTap("Item"));
    EXPECT_THAT(log, testing::HasSubstr("Drop"));
}

} // namespace
} // namespace lessons
