/*
 * Plays several yes/no picture lessons from start to the finishing board and checks their timing,
 * wording, locks and host calls. A question is recognised by its scene and its bubbles, then
 * answered through the right or the wrong reply node; a false statement goes on to balloons, where
 * the right word must be popped. Expected times are carried from one question to the next in a
 * variable such as due, so a delay in one step shows up in the step after it. Throughout,
 * ZQKEvent::Gamelock is true while input is open and false while it is closed.
 */
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/sound/SoundMain.h"
#include "effects/boards/card/frameBoards.h"
#include "engine/assets/Bundle.h"
#include "pack/Fixture.h"
#include "support/Playtest.h"
#include "templates/yesno/YesNoLesson.h"
#include "templates/yesno/replyBoards.h"

#include <map>
#include <set>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrames = 0.06F;
constexpr const char* kActivities = "gamemv1_Movers0109";
// The index is the content number of a question, so kWords[2] is the true word for Scene2.
const std::vector<std::string> kWords{"swimming", "dancing", "running", "cycling", "climbing"};

// What a wait for a question found out: which content it is, whether the statement shown is untrue
// for its picture, and when it appeared. A content of -1 stands for no question yet and so
// excludes none when passed on as the previous one.
struct Turn {
    int content = -1;
    bool isFalse = false;
    float start = 0;
};

std::string scene(int content) {
    return concat("Answers/Scene", content);
}

// The node of the right reply, for example Answers/Scene2/Reply2 for content 2. The wrong one is
// its sibling Other2. Right means right for the statement shown, so this node may say yes or no.
std::string reply(int content) {
    return concat(scene(content), "/Reply", content);
}

std::string statementOf(int content) {
    return "Are they " + kWords[content] + "?";
}

/// Waits for a question of another content than the last.
Turn nextTurn(Playtest& child, int previous = -1) {
    Turn turn;
    // The scene of the last question can still be in view, so it is left out by number. The twelve
    // dots in Bubble1 show that no reply has been given, and a filled Bubble0 that the statement
    // has been written.
    child.until([&] {
        for (int content = 0; content < static_cast<int>(kWords.size()); ++content) {
            if (content != previous && child.sees(scene(content)) && child.textOf("Bubble1") == "............" &&
                !trimmed(child.textOf("Bubble0")).empty()) {
                turn.content = content;
                return true;
            }
        }
        return false;
    });
    // The picture fixes the content and the bubble may ask about something else: Scene1 with "Are
    // they running?" differs from "Are they dancing?" and is therefore false.
    turn.isFalse = trimmed(child.textOf("Bubble0")) != statementOf(turn.content);
    turn.start = child.now();
    return turn;
}

/// What line `line` of the board showed, once each.
std::set<std::string> boardShowed(const Playtest& child, int line) {
    std::set<std::string> shown;
    const std::string label = concat("/Line", line, "/");
    for (const auto& each : child.lines()) {
        if (each.kind == "text" && each.detail.find(label) != std::string::npos) {
            shown.insert(trimmed(each.detail.substr(each.detail.find(' ') + 1)));
        }
    }
    // A label that was cleared leaves an empty entry, which would otherwise add one to the sizes
    // that the tests compare.
    shown.erase("");
    return shown;
}

/// Pops the balloon with that word, and returns when.
float pop(Playtest& child, const std::string& word) {
    child.tap("Sky/" + word);
    return child.now();
}

std::string wrongWord(int content, int k = 0) {
    // Steps on from the content's own word and wraps round: content 4 with k 0 gives index 0,
    // "swimming". Values of k from 0 to 3 give four different wrong words, while 4 would come back
    // to the right one.
    return kWords[(content + 1 + k) % kWords.size()];
}

TEST(BalloonYesNo, RightRepliesAndRightBalloonsLeadToTheBoardWithTheirPace) {
    Playtest child(kActivities, {.seed = 3});
    child.tap("start");
    Turn turn;
    int falseStatements = 0;
    // The moment at which the next question should appear. Each pass checks it and then sets it
    // anew from the last tap that mattered.
    float due = child.now() + 1.5F;
    for (int n = 0; n < 5; ++n) {
        turn = nextTurn(child, turn.content);
        EXPECT_NEAR(turn.start, due, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 2.5F, kFrames);
        child.tap(reply(turn.content));
        const float yes = child.now();
        child.until("sound yes");
        child.until([&] { return !trimmed(child.textOf("Bubble1")).starts_with("."); }, 7);
        EXPECT_NEAR(child.now(), yes + 6.5F, kFrames);
        // A true statement ends with the reply, so the next question is due one second after the
        // bubble is filled. A false one still has its balloons to come.
        if (!turn.isFalse) {
            EXPECT_EQ(child.textOf("Bubble1"), "Yes, they are.");
            due = yes + 7.5F;
            continue;
        }
        ++falseStatements;
        EXPECT_EQ(child.textOf("Bubble1"), "No, they aren't.");
        child.until([&] { return child.sees("Sky/" + kWords[turn.content]); });
        EXPECT_NEAR(child.now(), yes + 7, kFrames);
        EXPECT_FALSE(child.sees(reply(turn.content)));
        EXPECT_FALSE(child.sees(concat(scene(turn.content), "/Other", turn.content))) << "both replies leave";
        // The balloons are in view 1.5 seconds before the label for the answer is, and the pop
        // waits for that label.
        child.until([&] { return child.node("Bubble2/Label").isShown(); });
        EXPECT_NEAR(child.now(), yes + 8.5F, kFrames);
        const float popped = pop(child, kWords[turn.content]);
        child.until([&] { return trimmed(child.textOf("Bubble2")) == "They are " + kWords[turn.content] + "."; });
        EXPECT_NEAR(child.now(), popped + 2.5F, kFrames);
        EXPECT_NEAR(child.until("sound Reply" + std::to_string(turn.content)), 0, kFrames);
        // The full sentence stands 2.5 seconds after the pop, and the next question follows 3
        // seconds later, 5.5 after the pop in all.
        due = popped + 2.5F + 2.5F + 0.5F;
    }
    // Guards the test itself: a seed that gave only true or only false statements would leave one
    // of the two branches above unplayed.
    EXPECT_GT(falseStatements, 0);
    EXPECT_LT(falseStatements, 5);
    child.until([&] { return child.sees("End"); });
    // The two halves cancel out, so the end scene is expected at the very time when a sixth
    // question would have been due.
    EXPECT_NEAR(child.now(), due - 0.5F + 0.5F, kFrames);
    child.until("host IDFinish", 90);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_EQ(boardShowed(child, 0).size(), 5U);
    // The board's negative line has no full stop, unlike the bubble during the question, so the
    // two texts are compared separately and exactly.
    EXPECT_EQ(boardShowed(child, 1), (std::set<std::string>{"No, they aren't", "Yes, they are."}));

    child.tap("replay");
    child.until("scene Movers0109");
    const float loaded = child.now();
    nextTurn(child);
    EXPECT_NEAR(child.now(), loaded + 0.5F + 1.5F, kFrames) << "a replay skips the intro after a pause";
}

TEST(BalloonYesNo, ARevealedStatementStaysOffTheBoardAndWrongBalloonsBurstTheRightOne) {
    Playtest child(kActivities, {.seed = 5});
    child.tap("start");
    const Turn missed = nextTurn(child);
    child.awaitTurn();
    // The first miss gives the turn back after three seconds. The second one, below, uses up the
    // question and makes the lesson reveal the answer.
    child.tapOtherThan(reply(missed.content));
    EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
    child.tap(concat(scene(missed.content), "/Other", missed.content));
    // The feedback for the second miss lasts three seconds, and the reveal starts with its sound
    // one second later, four seconds after the tap.
    const float limit = child.now() + 3;
    child.until("sound effect");
    EXPECT_NEAR(child.now(), limit + 1, kFrames);

    Turn turn = missed;
    bool burstOnce = false;
    for (int n = 0; n < 5; ++n) {
        // The first pass goes on with the question that was just revealed. It needs no reply from
        // the child, but if its statement is false its balloons still have to be popped.
        if (n > 0) {
            turn = nextTurn(child, turn.content);
            child.awaitTurn();
            child.tap(reply(turn.content));
        }
        if (!turn.isFalse) {
            continue;
        }
        child.until([&] { return child.sees("Sky/" + kWords[turn.content]); });
        // Just the first false statement gets three wrong pops: two that leave the input open and
        // a third that closes it. For later ones a single wrong pop must have that effect, so the
        // word with k 2 is popped in both cases.
        if (!burstOnce) {
            pop(child, wrongWord(turn.content, 0));
            pop(child, wrongWord(turn.content, 1));
            EXPECT_TRUE(ZQKEvent::Gamelock) << "two wrong balloons leave the others to pop";
            burstOnce = true;
        }
        const float burst = pop(child, wrongWord(turn.content, 2));
        EXPECT_FALSE(ZQKEvent::Gamelock) << "a wrong pop after a burst bursts the right balloon at once";
        child.until([&] { return trimmed(child.textOf("Bubble2")) == "They are " + kWords[turn.content] + "."; });
        EXPECT_NEAR(child.now(), burst + 1.5F, kFrames);
    }
    EXPECT_TRUE(burstOnce);
    child.until("host IDFinish", 120);
    const auto answers = boardShowed(child, 2);
    // Five questions were played and one was revealed, which leaves four answers for the board.
    EXPECT_EQ(answers.size(), 4U);
    EXPECT_FALSE(answers.contains("They are " + kWords[missed.content] + ".")) << "the board shows no revealed answer";
}

TEST(BalloonYesNo, ARepeatedReplyDuringTheBalloonsLeavesThemToPop) {
    Playtest child(kActivities, {.seed = 3});
    child.tap("start");
    Turn turn;
    // Goes through questions until a false one comes, since the balloons that this test needs
    // follow only a false statement. The true ones on the way still check the repeated reply
    // during the feedback.
    do {
        turn = nextTurn(child, turn.content);
        child.awaitTurn();
        child.tap(reply(turn.content));
        child.wait(1);
        // Sent as an event and not as a tap, so it reaches the lesson's listeners even while the
        // input is closed.
        EventManager::TriggerEvent(ZQKEvent::YES);
        EXPECT_FALSE(ZQKEvent::Gamelock) << "a reply repeated during the feedback leaves the input closed";
    } while (!turn.isFalse);
    child.until([&] { return child.sees("Sky/" + kWords[turn.content]); });
    for (const char* verdict : {ZQKEvent::YES, ZQKEvent::NO}) {
        // Closing the lock before each event means that an open lock after the loop was set while
        // the event was handled, and is not left over from before.
        ZQKEvent::Gamelock = false;
        EventManager::TriggerEvent(verdict);
    }
    EXPECT_TRUE(ZQKEvent::Gamelock);
    const float popped = pop(child, kWords[turn.content]);
    child.until([&] { return trimmed(child.textOf("Bubble2")) == "They are " + kWords[turn.content] + "."; });
    // This is the same pace as in an undisturbed run, so the repeated verdicts neither delayed nor
    // hastened the answer.
    EXPECT_NEAR(child.now(), popped + 2.5F, kFrames);
}

constexpr const char* kKinds = "gamemv2_Movers0209";
// By content number: how the question starts, and the word that is true for the picture. The start
// also decides the pronoun and the verb of the replies.
const std::vector<std::pair<std::string, std::string>> kQuestions{
    {"Are they", "dancing"}, {"Is he", "running"}, {"Is she", "swimming"}, {"Is he", "cooking"}, {"Is she", "singing"}};

/// A question of that lesson: its content, and the word that it asks about.
struct KindTurn {
    int content = -1;
    std::string word;
    float start = 0;
};

KindTurn nextKindTurn(Playtest& child, int previous = -1) {
    KindTurn turn;
    child.until([&] {
        for (int content = 0; content < static_cast<int>(kQuestions.size()); ++content) {
            if (content != previous && child.sees(scene(content)) && child.textOf("Bubble1") == "............" &&
                !trimmed(child.textOf("Bubble0")).empty()) {
                turn.content = content;
                return true;
            }
        }
        return false;
    });
    const std::string asked = trimmed(child.textOf("Bubble0"));
    const std::string& start = kQuestions[turn.content].first;
    EXPECT_TRUE(asked.starts_with(start + " ") && asked.ends_with(" ?")) << asked;
    // The 3 covers the space after the start and the " ?" at the end. For "Is he running ?" the
    // word begins at 6 and is 15 - 5 - 3 = 7 letters long.
    turn.word = asked.substr(start.size() + 1, asked.size() - start.size() - 3);
    turn.start = child.now();
    return turn;
}

// Builds the expected reply from the start of the question: "Are they" with false gives "No, they
// aren't.", and "Is she" with true gives "Yes, she is.".
std::string shortReply(const std::string& start, bool isTrue) {
    const std::string who = start == "Are they" ? "they" : start == "Is he" ? "he" : "she";
    const std::string verb = who == "they" ? "are" : "is";
    return isTrue ? concat("Yes, ", who, " ", verb, ".") : concat("No, ", who, " ", verb, "n't.");
}

TEST(BalloonYesNo, TheyHeAndSheQuestionsAskAboutAWordAndTheRepliesChangeSides) {
    Playtest child(kKinds, {.seed = 3});
    child.tap("start");
    KindTurn turn;
    std::set<bool> sides;
    int falseQuestions = 0;
    float due = child.now() + 1.5F;
    for (int n = 0; n < 5; ++n) {
        turn = nextKindTurn(child, turn.content);
        EXPECT_NEAR(turn.start, due, kFrames);
        const auto& [start, own] = kQuestions[turn.content];
        const bool isTrue = turn.word == own;
        EXPECT_TRUE(child.heard(start + " " + turn.word));
        EXPECT_NEAR(child.awaitTurn(), 1.5F, kFrames);
        // Notes whether the right reply stands to the left of the wrong one. The set reaches size
        // 2 once both arrangements have occurred.
        sides.insert(child.node(reply(turn.content)).localPosition().x <
                     child.node(concat(scene(turn.content), "/Other", turn.content)).localPosition().x);
        EXPECT_EQ(child.textOf(concat(reply(turn.content), "/Label")), shortReply(start, isTrue));
        child.tap(reply(turn.content));
        const float yes = child.now();
        EXPECT_NEAR(child.until("sound " + shortReply(start, isTrue)), 4.5F, kFrames);
        child.until([&] { return child.textOf("Bubble1") == shortReply(start, isTrue); });
        EXPECT_NEAR(child.now(), yes + 6.5F, kFrames);
        if (isTrue) {
            // Without balloons the next question comes 9.5 seconds after the reply; with them it
            // comes 7 seconds after the pop.
            due = yes + 7 + 2.5F;
            continue;
        }
        ++falseQuestions;
        child.until([&] { return child.sees("Sky/" + own); });
        EXPECT_NEAR(child.now(), yes + 7, kFrames);
        const float popped = pop(child, own);
        child.until([&] {
            return trimmed(child.textOf("Bubble2")) == concat(start == "Are they" ? "They are"
                                                              : start == "Is he"  ? "He is"
                                                                                  : "She is",
                                                              " ", own, ".");
        });
        EXPECT_NEAR(child.now(), popped + 2, kFrames);
        due = popped + 2 + 2.5F + 2.5F;
    }
    EXPECT_GT(falseQuestions, 0);
    EXPECT_EQ(sides.size(), 2U) << "the right reply stands on either side";
    child.until("host IDFinish", 90);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    child.tap("replay");
    child.until("scene Movers0209");
    const float loaded = child.now();
    nextKindTurn(child);
    // The other lesson waits half a second more after its replay has loaded, so the two expected
    // times differ on purpose.
    EXPECT_NEAR(child.now(), loaded + 1.5F, kFrames) << "a replay skips the intro at once";
}

TEST(BalloonYesNo, AQuestionGivenUpSilentlyOrRevealedStaysOffTheBoard) {
    Playtest child(kKinds, {.seed = 5});
    auto& lesson = child.find<YesNoLesson>();
    // Set before the start so that the first question, once missed twice, is passed over without
    // its answer being shown.
    lesson.NextWhenFail = true;
    child.tap("start");
    const KindTurn silent = nextKindTurn(child);
    const std::string other = concat(scene(silent.content), "/Other", silent.content);
    child.awaitTurn();
    child.tap(other);
    EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
    child.tap(other);
    const float missed = child.now();
    KindTurn turn = nextKindTurn(child, silent.content);
    // Switched back once the second question is up, so that the same two misses now lead to a
    // reveal. Doing it earlier could change how the first question ends.
    lesson.NextWhenFail = false;
    // From the second miss: 3 seconds of feedback, then 1.5 and 2.5 more, so the next question
    // comes 7 seconds after the tap.
    EXPECT_NEAR(turn.start, missed + 3 + 1.5F + 2.5F, kFrames);

    const auto& [start, own] = kQuestions[turn.content];
    const bool isTrue = turn.word == own;
    const std::string wrong = concat(scene(turn.content), "/Other", turn.content);
    child.awaitTurn();
    child.tap(wrong);
    child.awaitTurn();
    child.tap(wrong);
    const float limit = child.now() + 3;
    // Counted from the second miss, the effect sounds at 4 seconds, the reply is spoken at 5 and
    // written at 6, which is limit + 3.
    EXPECT_NEAR(child.until("sound effect"), 4, kFrames);
    EXPECT_NEAR(child.until("sound " + shortReply(start, isTrue)), 1, kFrames);
    child.until([&] { return child.textOf("Bubble1") == shortReply(start, isTrue); });
    EXPECT_NEAR(child.now(), limit + 3, kFrames);
    if (!isTrue) {
        child.until([&] { return child.sees("Sky/" + own); });
        EXPECT_NEAR(child.now(), limit + 4.5F, kFrames);
        pop(child, own);
    }
    const int revealed = turn.content;
    // Two of the five questions are already used up, one silently and one by the reveal. The three
    // left are answered correctly and are the three lines that the board may show.
    for (int n = 2; n < 5; ++n) {
        turn = nextKindTurn(child, turn.content);
        child.awaitTurn();
        child.tap(reply(turn.content));
        if (turn.word != kQuestions[turn.content].second) {
            child.until([&] { return child.sees("Sky/" + kQuestions[turn.content].second); });
            pop(child, kQuestions[turn.content].second);
        }
    }
    child.until("host IDFinish", 90);
    const auto shown = boardShowed(child, 0);
    EXPECT_EQ(shown.size(), 3U);
    for (const int given : {silent.content, revealed}) {
        const std::string& word = kQuestions[given].second;
        EXPECT_TRUE(std::ranges::none_of(shown, [&](const std::string& line) { return line.ends_with(word + "."); }))
            << word;
    }
}

constexpr const char* kJobs = "gamemv1_Movers0113";
// The second part carries its article, so it fits into the question, the full answer and the
// balloon's name without change.
const std::vector<std::pair<std::string, std::string>> kPeople{{"Is he", "a pilot"},
                                                               {"Is she", "a teacher"},
                                                               {"Is he", "a farmer"},
                                                               {"Is she", "a doctor"},
                                                               {"Is he", "a firefighter"}};

TEST(BalloonYesNo, HeAndSheQuestionsAreRetriedUntilRightAndTheRepliesStayOutOfTheBalloonsWay) {
    Playtest child(kJobs, {.seed = 3});
    child.tap("start");
    int previous = -1;
    float due = child.now() + 1.5F;
    bool missedMany = false;
    bool tappedDuringBalloons = false;
    std::set<std::string> asked;
    for (int n = 0; n < 5; ++n) {
        int content = -1;
        // The same signs as in nextTurn mark a new question here, but the text itself is kept,
        // because both the truth of the question and the count of sentences are taken from it.
        child.until([&] {
            for (int each = 0; each < 5; ++each) {
                if (each != previous && child.sees(scene(each)) && child.textOf("Bubble1") == "............" &&
                    !trimmed(child.textOf("Bubble0")).empty()) {
                    content = each;
                    return true;
                }
            }
            return false;
        });
        previous = content;
        EXPECT_NEAR(child.now(), due, kFrames);
        const auto& [start, own] = kPeople[content];
        const std::string question = trimmed(child.textOf("Bubble0"));
        asked.insert(question);
        const bool isTrue = question == concat(start, " ", own, "?");
        EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
        // The first question is missed five times in a row. The turn comes back after three
        // seconds every time, where the lessons above stop after the second miss.
        if (!missedMany) {
            for (int miss = 0; miss < 5; ++miss) {
                child.tap(concat(scene(content), "/Other", content));
                EXPECT_NEAR(child.awaitTurn(), 3, kFrames) << "every wrong reply is tried again";
            }
            missedMany = true;
        }
        child.tap(reply(content));
        const float yes = child.now();
        const std::string subject = start == "Is he" ? "he" : "she";
        const std::string said = isTrue ? concat("Yes, ", subject, " is.") : concat("No, ", subject, " isn't.");
        EXPECT_NEAR(child.until("sound " + said), 5, kFrames);
        child.until([&] { return child.textOf("Bubble1") == said; });
        EXPECT_NEAR(child.now(), yes + 5.5F, kFrames);
        if (isTrue) {
            // The reply is written at 5.5 seconds, and after a true statement the next question
            // comes 4 seconds later.
            due = yes + 9.5F;
            continue;
        }
        const std::string word = lowerCase(own);
        child.until([&] { return child.sees("Sky/" + word); });
        EXPECT_NEAR(child.now(), yes + 7, kFrames);
        // Once in the run, the reply is tapped again while the balloons are up. The pop after it
        // must still give the full sentence one second later.
        if (!tappedDuringBalloons) {
            child.tap(reply(content));
            tappedDuringBalloons = true;
        }
        const float popped = pop(child, word);
        child.until([&] {
            return trimmed(child.textOf("Bubble2")) == concat(subject == "he" ? "He" : "She", " is ", own, ".");
        });
        EXPECT_NEAR(child.now(), popped + 1, kFrames);
        // One second to the full sentence and three more to the next question.
        due = popped + 1 + 0.5F + 2.5F;
    }
    EXPECT_TRUE(tappedDuringBalloons);
    child.until("host IDFinish", 90);
    EXPECT_EQ(boardShowed(child, 2).size(), 5U) << "every question was answered in the end";
    EXPECT_FALSE(boardShowed(child, 1).empty());
    for (const std::string& said : boardShowed(child, 1)) {
        EXPECT_THAT(said, testing::AnyOf("Yes, he is.", "Yes, she is.", "No, he isn't.", "No, she isn't."))
            << "the board's reply is the one that was said";
    }
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

constexpr const char* kActs = "gamemv1_Movers0115";
// By content number: the word for a picture that acts as its sentence says, then the word for one
// that does something else.
const std::vector<std::pair<std::string, std::string>> kActWords{
    {"running", "cycling"}, {"singing", "dancing"}, {"surfing", "rowing"}, {"painting", "juggling"}};
const std::vector<std::string> kActSentences{"The boy is running in the park.", "The girl is singing on the stage.",
                                             "The man is surfing in the sea.", "The woman is painting in the garden."};

TEST(BalloonYesNo, TrueOrFalsePicturesActAndEveryReplyLeadsToTwoBalloons) {
    Playtest child(kActs, {.seed = 3});
    child.tap("start");
    int previous = -1;
    // The state of each picture that the child judged correctly. The question given up is left
    // out, so the map tells what the end cards and the board should hold.
    std::map<int, std::string> acted;
    bool poppedWrong = false;
    bool gaveUp = false;
    for (int n = 0; n < 4; ++n) {
        int content = -1;
        child.until([&] {
            for (int each = 0; each < 4; ++each) {
                if (each != previous && child.sees(scene(each))) {
                    content = each;
                    return true;
                }
            }
            return false;
        });
        previous = content;
        const float start = child.now();
        EXPECT_EQ(child.get<Animator>(scene(content)).state(), "begin");
        // Each picture plays its opening for four seconds and then changes to "true" or "false".
        // That state, not the sentence, tells which reply is right, because the sentence is the
        // same in both cases.
        child.until([&] { return child.get<Animator>(scene(content)).state() != "begin"; });
        EXPECT_NEAR(child.now(), start + 4, kFrames);
        child.until([&] { return trimmed(child.textOf("Bubble0")) == kActSentences[content]; });
        // The length of the spoken sentence is added to the moment its text appears, which gives
        // the earliest time at which the input may open.
        const float said = child.now() + child.find<SoundMain>().contentBegins[content].seconds();
        EXPECT_FALSE(ZQKEvent::Gamelock) << "no reply is taken before the sentence is shown and said";
        child.awaitTurn();
        EXPECT_NEAR(child.now(), start + 7, kFrames) << "the sample's TIMEPlay";
        EXPECT_GE(child.now(), said) << "the child has heard the whole sentence before judging it";
        const std::string state = child.get<Animator>(scene(content)).state();
        const bool isTrue = state == "true";
        EXPECT_EQ(child.textOf(concat(reply(content), "/Label")), isTrue ? "True" : "False");
        const auto& [ifTrue, ifFalse] = kActWords[content];
        // For content 0 in the state "true" the balloon to pop is "running" and "cycling" is
        // wrong; in the state "false" they change places.
        const std::string right = isTrue ? ifTrue : ifFalse;
        const std::string wrong = isTrue ? ifFalse : ifTrue;
        float decided = 0;
        std::string gap = " ..... ";
        // The second question is missed twice to give it up. Its balloons then come 5.5 seconds
        // after the last tap, against 2.25 after a right reply, and the gap in the sentence is two
        // dots longer.
        if (n == 1) {
            const std::string other = concat(scene(content), "/Other", content);
            child.tap(other);
            child.awaitTurn();
            child.tap(other);
            decided = child.now() + 3 + 2.5F;
            gap = " ....... ";
            gaveUp = true;
        } else {
            child.tap(reply(content));
            decided = child.now() + 2.25F;
            acted[content] = state;
        }
        child.until([&] { return trimmed(child.textOf("Bubble0")).find(gap) != std::string::npos; });
        EXPECT_FALSE(ZQKEvent::Gamelock) << "the reply is said, and the input stays closed until the balloons";
        child.until([&] { return child.sees("Sky/" + right) && child.sees("Sky/" + wrong); });
        EXPECT_NEAR(child.now(), decided, kFrames);
        // The third question takes the wrong balloon. The right one then goes by itself and is out
        // of view three seconds after the pop, and its word fills the gap a quarter of a second
        // later.
        if (n == 2) {
            const float popped = pop(child, wrong);
            child.until([&] { return !child.sees("Sky/" + right); });
            EXPECT_NEAR(child.now(), popped + 2 + 0.5F + 0.5F, 2 * kFrames) << "the right balloon bursts and flies";
            child.until([&] { return trimmed(child.textOf("Bubble0")).find(right) != std::string::npos; });
            EXPECT_NEAR(child.now(), popped + 2 + 1.25F, kFrames);
            poppedWrong = true;
        } else {
            // A second tap on the reply while the balloons are up must change nothing: the pop
            // still fills the sentence after one second.
            if (n == 0) {
                ASSERT_TRUE(child.canTap(reply(content))) << "the replies are still there as the balloons come";
                child.tap(reply(content));
            }
            const float popped = pop(child, right);
            // The gap counts as filled when no dots are left and the right word is there. A single
            // full stop at the end does not match the two dots searched for.
            child.until([&] {
                const std::string text = trimmed(child.textOf("Bubble0"));
                return text.find("..") == std::string::npos && text.find(right) != std::string::npos;
            });
            EXPECT_NEAR(child.now(), popped + 1, kFrames);
        }
    }
    EXPECT_TRUE(poppedWrong && gaveUp);
    child.until("host IDFinish", 90);
    // An end card must repeat what its picture did during the question, so its animator is
    // compared with the noted state.
    for (const auto& [content, state] : acted) {
        EXPECT_EQ(child.get<Animator>(concat("EndCard", content)).state(), state) << content;
    }
    EXPECT_EQ(boardShowed(child, 0).size(), acted.size());
}

/// Two questions whose statements are the same, so that no other statement can be shown.
Playtest twins(std::string_view keys) {
    return Playtest::fixture(concat(R"(
- use: theme/yesno/balloons
  controller: Movers01_09
  title: Twins
  questions:
    - {ask: Are they happy?, word: smiling, answer: They are, full: They are smiling., picture: emoji:grinning-face}
    - {ask: Are they happy?, word: laughing, answer: They are, full: They are laughing., picture: emoji:face-with-tears-of-joy}
)",
                                    keys));
}

TEST(BalloonYesNo, StatementsThatAreAllAlikeAreAskedAsTheyAre) {
    for (const int seed : {1, 2, 3, 4}) {
        auto child = twins("  settings: {checkRandom: true}");
        (void)seed;
        child.tap("start");
        for (int content = 0; content < 2; ++content) {
            child.until([&] { return child.sees(scene(content)); });
            child.awaitTurn();
            // With both questions alike, a statement borrowed from the other one is still true, so
            // the right reply must say yes for both.
            EXPECT_EQ(child.textOf(concat(reply(content), "/Label")), "Yes, they are.");
            child.tap(reply(content));
        }
        child.until("host IDFinish", 60);
        EXPECT_FALSE(child.heard("No, they aren't."));
    }
}

TEST(BalloonYesNo, WithHeartsAQuestionStaysOpenAndTheLessonGoesOnAfterGameOver) {
    auto child = twins("  hearts: 2\n  settings: {checkRandom: true}");
    child.tap("start");
    child.until([&] { return child.sees(scene(0)); });
    const std::string other = concat(scene(0), "/Other0");
    child.awaitTurn();
    child.tap(other);
    EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
    // The first miss takes Heart0 and leaves Heart1. The game over comes with the third miss, and
    // until then the turn is given back.
    EXPECT_FALSE(child.sees("Heart0"));
    EXPECT_TRUE(child.sees("Heart1"));
    child.tap(other);
    child.awaitTurn();
    child.tap(other);
    child.until("sound gameover");
    child.wait(3.5F);
    EXPECT_TRUE(child.sees("GameOver"));
    EXPECT_TRUE(ZQKEvent::Gamelock) << "the question is still open behind the game over";
    // The reply is sent as an event while the game over is in view. The lesson must take it and go
    // on to the next scene.
    EventManager::TriggerEvent(ZQKEvent::YES);
    child.until([&] { return child.sees(scene(1)); });
    // Neither the game over nor the move to the next question may report to the host; the lesson
    // has not finished yet.
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(BalloonYesNo, WithoutAReplyBoardEveryStatementIsTrueAndTheBoardSkipsWhatWasNotNoted) {
    auto child = twins("  settings: {checkRandom: true}");
    // Taken away before the start, so nothing is left to swap a statement for an untrue one or to
    // note a reply for the board.
    child.find<choinRandomYesNo>().removeFromNode();
    child.tap("start");
    for (int content = 0; content < 2; ++content) {
        child.until([&] { return child.sees(scene(content)); });
        child.awaitTurn();
        EXPECT_EQ(trimmed(child.textOf("Bubble0")), "Are they happy?");
        child.tap(reply(content));
        // Bubble1 changes from twelve dots to seven and is not given a reply in words, which shows
        // that the question has moved on.
        child.until([&] { return child.textOf("Bubble1") == "......."; });
    }
    child.until("host IDFinish", 60);
    EXPECT_EQ(boardShowed(child, 0), (std::set<std::string>{"Are they happy?"}));
    EXPECT_FALSE(boardShowed(child, 1).contains("Yes, they are.")) << "nothing was noted for the second line";
    EXPECT_FALSE(child.heard("No, they aren't."));
}

TEST(BalloonYesNo, AReplyBoardWithoutBalloonsOrTrueOrFalseWithoutAPopupIsRefused) {
    // Both cases below share these nodes. Answer has an image but no gameBall, and that is what
    // the second case is refused for.
    constexpr const char* kScenery = R"(
- use: theme/canvas
  children:
    - {name: Intro}
    - {name: Play, children: [{use: theme/ui/text, name: Flyer}, {name: Answer, Image: {}}]}
    - {name: End}
    - {use: theme/sound/main}
)";
    try {
        pack::packFixture(concat(R"(
- name: Lesson
  Movers01_15: {scenesGames: [Intro, Play, End], _soundManager: Sounds}
)",
                                 kScenery));
        // Reached only if the packing did not throw. The refusal is expected at this stage, before
        // there is a scene to load.
        ADD_FAILURE() << "a true/false lesson without a popup was packed";
    } catch (const std::exception& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("control"));
    }

    Playtest child;
    // Announced before the load that raises it. Unlike the first case, this fixture packs, and the
    // fault is found as the scene is loaded.
    child.expectError("field choinRandomYesNo.gameBall: it needs a gameBall on its node");
    // The "No" is in quotes because a bare No can be read as a boolean in YAML, where a word is
    // wanted.
    const auto bundle = Bundle::openBytes("Lonely", pack::packFixture(concat(R"(
- name: Lesson
  EventManager: {}
  Movers01_09: {scenesGames: [Intro, Play, End], _soundManager: Sounds}
  choinRandomYesNo: {list: [{melons: [Answer]}], words: [Yes, "No"], txtShow: Flyer, popup2: Answer}
)",
                                                                             kScenery)));
    const SceneLoad load = scenes().load("Fixture", {.from = bundle});
    // A load that fails also ends as done, so the wait returns and the failure is checked
    // separately.
    child.until([&] { return load.isDone(); });
    EXPECT_TRUE(load.hasFailed());
}

TEST(BalloonYesNo, ABridgeOnTheLessonTellsTheHostInPlaceOfTheBoard) {
    // Both rounds expect the same host call at the same time, so the bridge must not depend on
    // whether the lesson has a board.
    for (const bool hasBoard : {true, false}) {
        auto child = twins("  settings: {checkRandom: true}\n  widgets: {Brige: {id: mv0109}}");
        if (!hasBoard) {
            child.find<StandFinishTVWordfinish>().removeFromNode();
        }
        child.tap("start");
        for (int content = 0; content < 2; ++content) {
            child.until([&] { return child.sees(scene(content)); });
            child.awaitTurn();
            child.tap(reply(content));
        }
        child.until([&] { return child.sees("End"); });
        const float end = child.now();
        child.until("host IDFinish");
        EXPECT_NEAR(child.now(), end + 0.5F, kFrames) << "with a board: " << hasBoard;
        // Long enough for a late board or a second report to show itself. The one call carries the
        // bridge's id in place of "game", and no replay button appears.
        child.wait(40);
        EXPECT_THAT(child.hostCalls(), ElementsAre("mv0109"));
        EXPECT_FALSE(child.sees("replay"));
    }
}

} // namespace
} // namespace lessons
