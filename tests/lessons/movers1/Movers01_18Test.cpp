/*
 * Plays the picture-picking lesson as a child would, in its picker sample and in its claw sample,
 * and checks what is shown and when. The helpers read the question from the speech bubble, look up
 * its answer in kAnswer and find the picture that matches, so the tests do not depend on the order
 * of the questions. Most times are measured from the pick or from "sound effect", which marks the
 * start of a question. awaitQuestion therefore has to be called right at that sound, and leaves
 * the child with the input open. The last test covers DragMove alone, on the same scene.
 */
#include "lessons/movers1/Movers01_18/Movers01_18.h"
#include "lessons/movers1/Movers01_18/DragMove.h"

#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "core/relays/ItemClick.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "support/Stage.h"

namespace lessons::movers01_18 {
namespace {

constexpr const char* kId = "gamemv1_Movers0118";
constexpr const char* kClawId = "gamemv1_Movers0118Claw";
// The slack, in seconds, that a measured time may be off. Legs and totals are often checked apart,
// so that small errors in the legs cannot add up unnoticed.
constexpr float kFrames = 0.1F;
constexpr int kTurns = 4;
// Keyed by the trimmed text of the bubble. It has more questions than the four turns of a round,
// so a test must look up the one that is asked.
const std::map<std::string, std::string> kAnswer = {{"What has he got?", "ball"},    {"What has she got?", "kite"},
                                                    {"What does he want?", "car"},   {"What does she want?", "teddy"},
                                                    {"What does he like?", "fish"},  {"What does she like?", "apple"},
                                                    {"What does he eat?", "banana"}, {"What does she love?", "cat"}};

/// The pictures to pick from. In claw mode a caught one has left the row for the play page.
List<Ref<Node>> pictures(const Playtest& child) {
    // Taken from the lesson's own list, not from the children of a node, so a picture is counted
    // wherever it hangs at the moment.
    List<Ref<Node>> nodes;
    for (const auto& image : child.find<Movers01_18>().dataEditor->wordLists.image) {
        nodes.push_back(image->node());
    }
    return nodes;
}

/// The picture that stands for that content.
Node& picture(const Playtest& child, std::string_view id) {
    // Hidden pictures are searched too, so the result need not be one that can be tapped. The
    // reference is good for as long as the scene keeps the node.
    for (const Ref<Node>& item : pictures(child)) {
        if (item->get<ItemClick>()->id == id) {
            return *item;
        }
    }
    throw std::runtime_error(concat("no picture of ", id));
}

std::string answer(const Playtest& child) {
    // Throws when the bubble is empty or holds an unlisted question, so it may be called only once
    // a question is up.
    return kAnswer.at(trimmed(child.textOf("Speech/Label")));
}

/// A picture that is in sight and does not answer the question.
Node& wrongPicture(const Playtest& child) {
    for (const Ref<Node>& item : pictures(child)) {
        // A picture lost to an earlier miss is hidden and passed over, so two misses in a row take
        // two different pictures.
        if (item->isShown() && item->get<ItemClick>()->id != answer(child)) {
            return *item;
        }
    }
    throw std::runtime_error("every picture is gone");
}

int shownPictures(const Playtest& child) {
    int shown = 0;
    for (const Ref<Node>& item : pictures(child)) {
        shown += item->isShown() ? 1 : 0;
    }
    return shown;
}

/// Whether the bubble is drawn: an empty one is not.
bool drawsBubble(const Playtest& child, std::string_view bubble) {
    return child.sees(bubble) && child.get<Image>(bubble).isEnabled();
}

/// The claw's cable hangs from above the top of the stage into the claw's knob, wherever the claw is.
void expectCableWhole(const Playtest& child) {
    // A box lists left, right, bottom and top, with y growing upwards, hence index 3 for a top
    // edge and 2 for a bottom one.
    const auto [left, right, bottom, top] = screenBoxOf(child.node("Cable"));
    const auto stage = screenBoxOf(child.node("Canvas"));
    EXPECT_GT(top, stage[3]) << "the cable ends below the top of the stage";
    const auto head = screenBoxOf(child.node("Head"));
    const float middle = (head[2] + head[3]) / 2;
    // The cable must end within the upper half of the head: with a head from 100 to 140, its lower
    // end has to lie between 120 and 140.
    EXPECT_GT(bottom, middle) << "the cable runs through the claw";
    EXPECT_LT(bottom, head[3]) << "the cable stops short of the claw";
}

/// Waits for the question's sentence and its input, checking their times from the turn's sweep.
void awaitQuestion(Playtest& child) {
    // The start of the question, so the caller must come here straight from "sound effect"; any
    // wait before it shifts every time below.
    const float began = child.now();
    const std::string question = trimmed(child.textOf("Speech/Label"));
    EXPECT_TRUE(kAnswer.contains(question)) << question;
    // The spaces matter: without them "he" would also be found in "she", and each girl would pass
    // for a boy.
    const bool isBoy = question.find(" he ") != std::string::npos;
    EXPECT_EQ(child.node("Boy").isShown(), isBoy);
    EXPECT_EQ(child.node("Girl").isShown(), !isBoy);
    EXPECT_NEAR(child.until(isBoy ? "sound Look at this boy!" : "sound Look and listen!"), 0.3, kFrames);
    // Counted from the voice, which came 0.3 s into the turn: the input opens 2.7 s later, 3 s
    // after the sweep.
    EXPECT_NEAR(child.awaitTurn() + 0.3F, 3, kFrames);
    EXPECT_NEAR(child.until([&] { return !trimmed(child.textOf("Speech2/Label")).empty(); }), 0, kFrames);
    // The friend's sentence is seen as the input opens and heard 0.3 s later; adding the 3 s
    // already gone gives 3.3.
    EXPECT_NEAR(child.until("sound " + trimmed(child.textOf("Speech2/Label"))) + 3, 3.3, kFrames);
    EXPECT_NEAR(child.now() - began, 3.3, kFrames);
}

TEST(Movers01_18, ThePickerCarriesEachRightPictureToTheBasketAndTheBoardInterviewsEveryQuestion) {
    Playtest child(kId);
    child.tap("start");
    child.frames(2);
    EXPECT_TRUE(child.sees("Play"));
    EXPECT_FALSE(child.node("Effect").isShown()) << "the sweep first comes out with the first question";
    for (const char* bubble : {"Speech", "Speech2"}) {
        EXPECT_FALSE(drawsBubble(child, bubble)) << bubble << " is empty before the first question";
    }
    EXPECT_NEAR(child.until("sound effect"), 1.5, kFrames);
    EXPECT_TRUE(drawsBubble(child, "Speech"));
    EXPECT_FALSE(drawsBubble(child, "Speech2")) << "the friend's bubble waits for the sentence";
    for (int turn = 0; turn < kTurns; ++turn) {
        awaitQuestion(child);
        EXPECT_EQ(shownPictures(child), 5);
        Node& right = picture(child, answer(child));
        child.tap(right);
        const float picked = child.now();
        // Despite its name, Gamelock is false while the input is closed.
        EXPECT_FALSE(ZQKEvent::Gamelock) << "the input closes at the pick";
        EXPECT_FLOAT_EQ(child.node("Picker").localPosition().x, right.localPosition().x);
        child.until([&] { return !right.isShown(); });
        EXPECT_NEAR(child.now() - picked, 2.5, kFrames) << "a wait and three legs";
        EXPECT_EQ(right.localPosition(), child.node("Basket").localPosition());
        EXPECT_NEAR(child.until("sound yes"), 0, kFrames);
        EXPECT_TRUE(child.sees("Mark/Right"));
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
        // 2.5 s for the carry, 2.5 s after the verdict and 1 s more make 6, the same for the last
        // turn, which ends in "sound win" instead of a new question.
        EXPECT_NEAR(child.now() - picked, 6, kFrames) << "the pick is judged, 2.5 s, then 1 s to the next";
    }
    EXPECT_EQ(child.countOf("sound no"), 0);
    EXPECT_TRUE(child.sees("End"));
    EXPECT_FALSE(child.sees("Play"));
    const float ended = child.now();
    child.frames(2);
    // Exactly one of the two may be seen; both or neither fails.
    EXPECT_TRUE(child.sees("EndBoy") != child.sees("EndGirl")) << "the board shows who the first scene is about";
    child.until([&] { return child.canTap("replay"); });
    // 8 s for each question and 2 s over: 8 * 4 + 2 = 34 s before the replay button can be tapped.
    EXPECT_NEAR(child.now() - ended, 8 * kTurns + 2, kFrames);
    EXPECT_NEAR(child.until("host IDFinish"), 0.5, kFrames);
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

TEST(Movers01_18, TheAnsweredContentShowsItsScenePicture) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    const std::string id = answer(child);
    child.tap(picture(child, id));
    child.until("sound yes");
    const List<std::string> words = {"ball", "kite", "car", "teddy"};
    for (int scene = 0; scene < words.count(); ++scene) {
        // Held0 to Held3 stand for these words in this order: after "car" only Held2 may be shown.
        EXPECT_EQ(child.node(concat("Held/Held", scene)).isShown(), words[scene] == id) << words[scene];
    }
}

TEST(Movers01_18, AWrongPictureIsLostUntilTheNextQuestionAndBreaksAHeart) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    for (int miss = 0; miss < 2; ++miss) {
        Node& wrong = wrongPicture(child);
        child.tap(wrong);
        const float picked = child.now();
        EXPECT_NEAR(child.until("sound no"), 2.5, kFrames);
        EXPECT_FALSE(wrong.isShown());
        EXPECT_TRUE(child.sees("Mark/Wrong"));
        EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
        // The first miss takes Heart0 and leaves Heart1; the second takes Heart1 and leaves
        // Heart2.
        EXPECT_FALSE(child.sees(concat("Heart", miss))) << "a heart breaks at each wrong pick";
        EXPECT_TRUE(child.sees(concat("Heart", miss + 1)));
        // 2.5 s until the verdict and 3 s until the input opens again.
        EXPECT_NEAR(child.now() - picked, 5.5, kFrames);
        // Of five pictures, four are left after the first miss and three after the second.
        EXPECT_EQ(shownPictures(child), 4 - miss);
    }
    EXPECT_EQ(child.countOf("sound effect"), 1) << "still the first question";
    child.tap(picture(child, answer(child)));
    child.until("sound effect");
    child.awaitTurn();
    EXPECT_EQ(shownPictures(child), 5) << "the lost pictures are back";
    // Starts at 1, since the first question was answered above.
    for (int turn = 1; turn < kTurns; ++turn) {
        child.awaitTurn();
        child.tap(picture(child, answer(child)));
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
    }
    EXPECT_EQ(child.countOf("sound no"), 2);
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

TEST(Movers01_18, InClawModeTheClawFetchesThePictureAndItIsJudgedTenSecondsAfterThePick) {
    Playtest child(kClawId);
    // The claw's cable passes behind the bubbles, not over their words.
    for (const char* bubble : {"Speech", "Speech2"}) {
        EXPECT_LT(child.node("Claw").siblingIndex(), child.node(bubble).siblingIndex()) << bubble;
    }
    expectCableWhole(child);
    child.tap("start");
    child.until("sound effect");
    for (int turn = 0; turn < kTurns; ++turn) {
        awaitQuestion(child);
        EXPECT_TRUE(drawsBubble(child, "Speech2"));
        // Misses are made in the first turn only, so the round ends with two "sound no" beside a
        // "sound yes" for each turn.
        if (turn == 0) {
            for (int miss = 0; miss < 2; ++miss) {
                Node& wrong = wrongPicture(child);
                child.tap(wrong);
                const float picked = child.now();
                child.until([&] { return child.node("Claw").localPosition().x == wrong.localPosition().x; });
                EXPECT_NEAR(child.now() - picked, 0.5, kFrames) << "the claw goes over the picture";
                // The catch is seen by the change of parent: the picture hangs under "Grip" until
                // it is dropped and belongs to "Play" from then on.
                child.until([&] { return wrong.parent().get() == &child.node("Grip"); });
                EXPECT_NEAR(child.now() - picked, 5.5, kFrames) << "the claw takes it";
                expectCableWhole(child);
                EXPECT_TRUE(overlapOnScreen(wrong, child.node("Jaw"))) << "it hangs between the claw's fingers";
                // 5.5 s to the catch and 4.5 s more make the 10 s.
                EXPECT_NEAR(child.until("sound no"), 4.5, kFrames) << "about 10 s from the pick";
                EXPECT_TRUE(child.sees("Mark/Wrong"));
                EXPECT_EQ(wrong.parent().get(), &child.node("Play")) << "dropped into the basket";
                // Compared on the stage and not within the parent, as the two nodes may have
                // different parents.
                EXPECT_NEAR(wrong.position().y, child.node("DropHeight").position().y, 1);
                EXPECT_NEAR(child.awaitTurn(), 1, kFrames);
                // The input opens about 11 s after the pick, just when the picture is due to be
                // hidden; two frames let that happen first.
                child.frames(2);
                EXPECT_FALSE(wrong.isShown());
                EXPECT_EQ(shownPictures(child), 4 - miss);
            }
        }
        Node& right = picture(child, answer(child));
        child.tap(right);
        const float picked = child.now();
        child.wait(5);
        EXPECT_FALSE(child.sees("Mark/Right")) << "not judged while the claw is out";
        EXPECT_NEAR(child.until("sound yes"), 5, kFrames);
        EXPECT_NEAR(child.now() - picked, 10, kFrames);
        for (const Ref<Node>& held : child.node("Held").children()) {
            EXPECT_FALSE(held->isShown()) << "no scene picture in this mode";
        }
        child.until([&] { return !right.isShown(); });
        EXPECT_NEAR(child.now() - picked, 11, kFrames) << "hidden 1 s after the judgement";
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
        // Judged at 10 s, hidden at 11 s, and the next question or the win at 12 s.
        EXPECT_NEAR(child.now() - picked, 12, kFrames);
    }
    EXPECT_EQ(child.countOf("sound no"), 2);
    EXPECT_EQ(child.countOf("sound yes"), kTurns);
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

TEST(Movers01_18, TheBoardOnTheEndPageReplaysEvenWithAPageAfterIt) {
    // The patch lists "Spare" after "End", so the end page is not the last of the pages. With a
    // single question, one right pick leads to it.
    auto child = Playtest::fixture(R"(
use: theme/claw-picker
title: One question
questions: [{ask: What has he got?, tell: He's got a ball., answer: ball, boy: true}]
others: [kite]
patch: {Lesson: {DataEditorMore: {scenesGames: [Intro, Play, End, Spare]}}}
nodes: [{name: Spare, hidden: true}]
)");
    child.tap("start");
    child.awaitTurn();
    child.tap(picture(child, "ball"));
    child.until([&] { return child.sees("End"); });
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

TEST(Movers01_18, PicksDuringACarryAreIgnored) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    Node& wrong = wrongPicture(child);
    child.tap(wrong);
    // Well inside the 2.5 s that a carry takes, so the first picture is still on its way.
    child.wait(0.5F);
    // A second pick, as a scene's end-of-drag trigger would send it, and a tap.
    Node& right = picture(child, answer(child));
    // Sent straight to the lesson, past the pointer input, so the lesson itself has to turn the
    // pick down.
    dispatch(LearnEvent::EVENTITEMS, right);
    child.tryTap(right);
    child.wait(0.1F);
    EXPECT_FLOAT_EQ(child.node("Picker").localPosition().x, wrong.localPosition().x) << "the picker stays on its way";
    child.until("sound no");
    // Long enough for a carry begun by the second pick to show: it would have ended about 3 s
    // after the first pick, and this check comes at about 6 s.
    child.wait(3.5F);
    EXPECT_TRUE(right.isShown());
    EXPECT_EQ(right.localPosition(), right.get<ItemClick>()->oldPos) << "the right picture was never carried";
    EXPECT_EQ(child.countOf("sound yes"), 0);
}

TEST(DragMove, FollowsThePointerAlongXOnlyAndPlaysMoveWhenLetGo) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    Node& picker = child.node("Picker");
    const Vec3 from = picker.position();
    child.press(picker);
    child.moveTo(Vec2{900, 600});
    EXPECT_FALSE(ZQKEvent::isEndDrag);
    EXPECT_FLOAT_EQ(picker.position().y, from.y);
    EXPECT_GT(picker.position().x, from.x + 100);
    // Checked before the release, so that the same state afterwards can only have come from
    // letting go.
    EXPECT_NE(picker.get<Animator>()->state(), "move");
    child.release();
    EXPECT_TRUE(ZQKEvent::isEndDrag);
    EXPECT_EQ(picker.get<Animator>()->state(), "move");
}

} // namespace
} // namespace lessons::movers01_18
