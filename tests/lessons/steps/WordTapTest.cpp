/*
 * Plays four word-tap lessons, checking how right, wrong and untimely taps move the slot, the
 * buttons, the sounds and the review, and then what is special to single lessons. `TapLesson`
 * carries the times and habits by which the lessons differ, so the shared runs need no branches on
 * a lesson's id. `nextTap` waits for a question and returns its word, which a test then taps or
 * avoids. As it also spends time on the deal, tests that time a question wait for the turn and
 * note `child.now()` before calling it. Lessons written inline cover settings that the four do not
 * use.
 */
#include "StepPlay.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "templates/steps/WordTapLesson.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr const char* kCatsDay = "gamesst2_Starters0201";
constexpr const char* kPark = "gamesst2_Starters0215Tap";
constexpr const char* kDoing = "gamemv2_Movers0211";
constexpr const char* kFriends = "gamefl1_Flyers0103";
// Fits the cat's-day lesson only, where it is used; another lesson has five questions, so the
// shared runs loop over `TapLesson::questions`.
constexpr int kQuestions = 4;

/// The times of one lesson, in seconds.
struct TapLesson {
    const char* id;
    int questions;
    float firstStep;   ///< From the start button.
    bool readsTap;     ///< A right tap says its word at once.
    bool saysWords;    ///< A wrong tap says its word, and giving up the right one.
    float lands;       ///< From a right tap to the word in the slot.
    float gone;        ///< From a right tap until its button has gone.
    float judges;      ///< From a wrong tap to the next try, or to giving up.
    // Includes the judging time: in the first lesson 1.25 s of judging and 1 s until the word
    // lands make 2.25 s.
    float revealLands; ///< From the second wrong tap to the word in the slot.
    bool revealStays;  ///< The revealed button stays on the slot until the next question.
    float reviewFirst; ///< From the end of the last question to the first sentence of the review.
    float interval;    ///< Between two questions of the review.
    // The replay button is due `interval` * `questions` + `replayExtra` after the last question: 5
    // * 4 + 5 = 25 s in the first lesson, 7 * 5 + 3 = 38 s in the one with five questions.
    float replayExtra; ///< After the review's last interval, until the replay button.
    // Holds even when a word had to be given away, as the second-miss run shows.
    bool tellsHost;
};

void PrintTo(const TapLesson& lesson, std::ostream* out) {
    *out << lesson.id;
}

// The same in all four lessons. It counts from a right tap or, after a second miss, from the
// moment the word is given away.
constexpr float kRightToNext = 5;

/// The word that fills the popup's slot, found from its prompt.
std::string wordAsked(Playtest& child) {
    const auto& lesson = child.find<WordTapLesson>();
    // `content` and `words` run in parallel, so the place of the prompt is also that of its word.
    // This needs the prompts of a lesson to differ and the label to hold one of them unchanged.
    const int question = lesson.content.indexOf(child.textOf("Prompt"));
    return lesson.words[question];
}

/// Waits for the next question and for its buttons to be dealt.
std::string nextTap(Playtest& child) {
    constexpr float kDealSeconds = 0.1F;
    child.awaitTurn();
    child.wait(kDealSeconds);
    return wordAsked(child);
}

// The place is relative to the parent, so moving the whole group of buttons does not count as a
// button leaving its place.
Vec3 placeOf(Playtest& child, const std::string& word) {
    return child.node("Buttons/" + word).localPosition();
}

class WordTap : public testing::TestWithParam<TapLesson> {};

// The values are positional and must follow the order of the fields; two neighbouring numbers
// swapped would still compile.
INSTANTIATE_TEST_SUITE_P(
    Steps, WordTap,
    testing::Values(TapLesson{kCatsDay, 4, 1, false, true, 1.1F, 1.6F, 1.25F, 2.25F, true, 5, 5, 5, true},
                    TapLesson{kPark, 4, 4, true, true, 1.6F, 1.6F, 2.5F, 4.1F, false, 1, 5, 3, false},
                    TapLesson{kDoing, 5, 4, true, true, 0.5F, 2.5F, 1.25F, 2.85F, true, 3, 7, 3, true},
                    TapLesson{kFriends, 4, 2.5F, false, false, 0.5F, 1.5F, 2.5F, 4.1F, true, 3.5F, 12, 3, true}));

TEST_P(WordTap, RightTapsFillTheSlotAndTheReviewRepeatsEveryQuestionInTurn) {
    const TapLesson& lesson = GetParam();
    Playtest child(lesson.id);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), lesson.firstStep, kStepSlack);

    List<std::string> asked;
    std::map<std::string, Vec3> places;
    for (int i = 0; i < lesson.questions; ++i) {
        const std::string word = nextTap(child);
        child.wait(0.5F);
        asked.push_back(word);
        EXPECT_EQ(child.textOf("Slot"), ".......");
        EXPECT_EQ(child.textOf("Prompt").find('_'), std::string::npos)
            << "the slot after the prompt is its only gap: " << child.textOf("Prompt");
        for (const std::string& button : child.find<WordTapLesson>().words) {
            if (i == 0) {
                // Noted at the first question only. Later questions and the review are compared
                // with these places, so a drift that builds up over several questions shows as
                // well.
                places[button] = placeOf(child, button);
            }
            EXPECT_EQ(placeOf(child, button), places[button]) << "the buttons keep their places";
        }
        child.tap(word);
        const float tapped = child.now();
        EXPECT_EQ(child.get<Animator>("Mark").state(), "yes");
        EXPECT_EQ(child.heard(word), lesson.readsTap);
        EXPECT_NEAR(child.until("sound sentence " + word), lesson.lands, kStepSlack);
        EXPECT_EQ(child.textOf("Slot"), word + ".");
        child.until([&] { return !child.sees("Buttons/" + word); });
        EXPECT_NEAR(child.now() - tapped, lesson.gone, kStepSlack);
        // After the last question no turn comes, and waiting for one here would run into the
        // review.
        if (i < lesson.questions - 1) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, kRightToNext, kStepSlack);
        }
    }

    // The loop leaves off when the last button has gone, so this goes back to the tap and adds the
    // usual 5 s: the moment at which another question would have opened. It still lies ahead; in
    // the first lesson, where the button goes after 1.6 s, by 3.4 s.
    const float ended = child.now() - lesson.gone + kRightToNext;
    for (int k = 0; k < lesson.questions; ++k) {
        // Each sentence was already heard once when its word landed, so this has to wait for a new
        // one. The order is that in which the questions were asked.
        child.until("sound sentence " + asked[k]);
        EXPECT_NEAR(child.now() - ended, lesson.reviewFirst + lesson.interval * k, kStepSlack);
        EXPECT_EQ(child.textOf("Slot"), asked[k] + ".");
        EXPECT_TRUE(child.node("Buttons/" + asked[k]).isShown()) << "the buttons are back in the review";
        EXPECT_EQ(placeOf(child, asked[k]), places[asked[k]]);
    }
    // Taps are closed during the review; the flag is true only while a question can be answered.
    EXPECT_FALSE(ZQKEvent::Gamelock);
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, lesson.interval * lesson.questions + lesson.replayExtra, kStepSlack);
    EXPECT_TRUE(child.node("Play").isVisible()) << "the review is on the play page";
    EXPECT_FALSE(child.sees("Board")) << "the board has slid away with its buttons";
    if (lesson.tellsHost) {
        // The wait restarts when the replay button is seen, so the delay counts from there and not
        // from the end of the review.
        EXPECT_NEAR(child.until("host"), config::Delay, kStepSlack);
        child.wait(5);
        EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    } else {
        child.wait(5);
        EXPECT_THAT(child.hostCalls(), IsEmpty()) << "even with a Brige on the lesson";
    }
}

TEST_P(WordTap, TheSecondMissGivesTheWordAway) {
    const TapLesson& lesson = GetParam();
    Playtest child(lesson.id, {.seed = 2});
    child.tap("start");
    const std::string lost = nextTap(child);

    const std::string wrong = child.tapOtherThan(lost);
    EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
    EXPECT_EQ(child.heard(wrong), lesson.saysWords);
    EXPECT_TRUE(child.heard("no"));
    // After a first miss the same question opens again, with the slot still empty.
    EXPECT_NEAR(child.awaitTurn(), lesson.judges, kStepSlack);
    EXPECT_EQ(child.get<Animator>("Mark").state(), "none");
    EXPECT_EQ(child.textOf("Slot"), ".......");
    EXPECT_TRUE(child.sees("Buttons/" + wrong)) << "a wrong button stays where it is";

    child.tapOtherThan(lost);
    const float missed = child.now();
    // Both a wrong tap and the right one are tried while the second miss is judged. Had either
    // been taken, there would be a third "no" or an early "yes".
    child.tapOtherThan(lost);
    child.tap(lost);
    EXPECT_EQ(child.countOf("sound no"), 2) << "nothing is taken while the miss is judged";
    child.until("sound yes");
    EXPECT_NEAR(child.now() - missed, lesson.judges, kStepSlack) << "giving up sounds like a right answer";
    EXPECT_EQ(child.heard(lost), lesson.saysWords);
    // The wait starts at the "yes" sound, one judging time after the miss, so that time is added
    // back: 1 + 1.25 = 2.25 s in the first lesson.
    EXPECT_NEAR(child.until("sound sentence " + lost) + lesson.judges, lesson.revealLands, kStepSlack);
    EXPECT_EQ(child.textOf("Slot"), lost + ".");
    // Half a second after landing tells the two kinds of lesson apart: the button either rests on
    // the slot or has already gone.
    child.wait(0.5F);
    EXPECT_EQ(child.sees("Buttons/" + lost), lesson.revealStays);
    child.awaitTurn();
    // 1.25 + 5 = 6.25 s where judging is short, and 2.5 + 5 = 7.5 s where it is long.
    EXPECT_NEAR(child.now() - missed, lesson.judges + kRightToNext, kStepSlack);
    EXPECT_TRUE(child.sees("Buttons/" + lost)) << "the next question deals every button";

    for (int i = 1; i < lesson.questions; ++i) {
        // The second question is already open and dealt, so its word is just read; the later ones
        // have to be waited for.
        child.tap(i == 1 ? wordAsked(child) : nextTap(child));
    }
    untilSeen(child, "replay");
    EXPECT_TRUE(child.heard("sentence " + lost)) << "a word that was given away is reviewed too";
    // Leaves time for the call to the host, which follows the replay button by a delay.
    child.wait(1);
    EXPECT_EQ(child.hostCalls().size(), lesson.tellsHost ? 1U : 0U);

    child.tap("replay");
    EXPECT_NEAR(child.awaitTurn(), lesson.firstStep + config::Delay, 2 * kStepSlack) << "a replay skips the intro";
    // A different lesson must offer its start button again, although the replay has just made this
    // one skip its own.
    child.launch("gamespre_PreStarts0101");
    child.wait(2);
    EXPECT_TRUE(child.canTap("start")) << "the replay flag is this lesson's own";
}

TEST_P(WordTap, EventsOutOfTurnChangeNothing) {
    const TapLesson& lesson = GetParam();
    Playtest child(lesson.id);
    // Sends the events straight to the lesson without any button. The "no" comes twice because two
    // misses give a word away, so if they counted, the question would be lost.
    const auto pester = [] {
        for (const char* event : {"yes", "no", "no", "startgame"}) {
            EventManager::TriggerEvent(event);
        }
    };
    child.tap("start");
    pester();
    for (int i = 0; i < lesson.questions; ++i) {
        child.tap(nextTap(child));
        pester();
    }
    untilSeen(child, "replay");
    pester();
    child.wait(10);
    // One "yes" for each right tap and no more: the extra events neither answered a question nor
    // brought back a finished one.
    EXPECT_EQ(child.countOf("sound yes"), lesson.questions);
    EXPECT_FALSE(child.heard("no"));
    const std::string id = lesson.id;
    const std::string scene = "scene " + id.substr(id.find('_') + 1);
    child.tap("replay");
    child.wait(2);
    // One entry comes from the first launch and one from the replay; a second reload would make
    // three.
    EXPECT_EQ(child.countOf(scene), 2) << "one reload";
}

// Talking is told by the animator being enabled, not by its state, which keeps its name while the
// cat stands still.
bool catTalks(Playtest& child) {
    return child.get<Animator>("Cat").isEnabled();
}

TEST(Starters0201, TheCatShowsEachQuestionsPictureAndTheClockItsHour) {
    // All four words are listed though only two questions are played, so the lookup holds
    // whichever two come first; `at` throws for a word that is missing.
    const std::map<std::string, std::string> hours{
        {"breakfast", "hour7"}, {"school", "hour8"}, {"teeth", "hour7"}, {"bed", "hour9"}};
    Playtest child(kCatsDay);
    child.tap("start");
    for (int i = 0; i < 2; ++i) {
        child.awaitTurn();
        // Taken before `nextTap`, which lets 0.1 s pass, so that the 2 s count from the opening of
        // the question.
        const float asked = child.now();
        const std::string word = nextTap(child);
        EXPECT_TRUE(child.node("CatBubble/Pictures/" + word).isShown());
        EXPECT_EQ(child.countOf("sound drop"), i + 1) << "the cat's cue";
        EXPECT_EQ(child.get<Animator>("Clock").state(), hours.at(word));
        EXPECT_TRUE(catTalks(child));
        child.until([&] { return !catTalks(child); });
        EXPECT_NEAR(child.now() - asked, 2, kStepSlack);
        EXPECT_EQ(child.node("Cat").localScale().x, 1);
        child.tap(word);
        EXPECT_FALSE(catTalks(child)) << "without a DelayScene the cat talks only as it is asked";
    }
}

TEST(Starters0201, ADelaySceneHoldsThePictureBackUntilTheQuestionIsDone) {
    auto child = Playtest::fixture(R"(
- use: theme/steps/word-tap
  controller: Starters02_01
  title: My cat's day
  commands: StartersEventClick
  cat: true
  holds: true
  figures: ["emoji:sun", "emoji:cloud", "emoji:cat", "emoji:dog", "emoji:fish", "emoji:bird", "emoji:cow"]
  questions:
    - {prompt: My pet is a, word: cat}
    - {prompt: I can see a, word: dog}
)");
    child.tap("start");
    const std::string word = nextTap(child);
    const Node& picture = child.node("CatBubble/Pictures/" + word);
    // Longer than the 2 s that the cat talks without a held picture, so a picture that was merely
    // late would have appeared by now.
    child.wait(3);
    EXPECT_FALSE(picture.isShown());
    EXPECT_FALSE(catTalks(child));
    child.tap(word);
    EXPECT_TRUE(catTalks(child)) << "the cat talks again at a right tap";
    const float tapped = child.now();
    child.until([&] { return picture.isShown(); });
    EXPECT_NEAR(child.now() - tapped, config::CHANGE, kStepSlack);
    // The picture must be seen before the next turn, as the new question hides it again.
    child.awaitTurn();
    EXPECT_FALSE(picture.isShown()) << "the next question takes it away";
}

TEST(Starters0201, AFigurePulsesWhileItsWordIsAsked) {
    Playtest child(kCatsDay);
    child.tap("start");
    const auto& lesson = child.find<WordTapLesson>();
    // Indexed by the word's place in the lesson, not by the order of asking: the first word moves
    // figure 2 alone, the fourth moves 4, 5 and 6.
    const List<List<int>> pulsing{{2}, {3}, {5}, {4, 5, 6}};
    for (int i = 0; i < kQuestions; ++i) {
        const std::string word = nextTap(child);
        const List<int>& figures = pulsing[lesson.words.indexOf(word)];
        List<float> scales;
        for (int figure = 0; figure < 7; ++figure) {
            scales.push_back(lesson.hums[figure]->localScale().x);
        }
        // A figure counts as pulsing if its scale differs after 0.2 s, so this wait must not be a
        // whole period of the pulse, or a moving figure would look still.
        child.wait(0.2F);
        for (int figure = 0; figure < 7; ++figure) {
            const bool moves = lesson.hums[figure]->localScale().x != scales[figure];
            EXPECT_EQ(moves, figures.contains(figure)) << word << " and figure " << figure;
        }
        child.tap(word);
        // Ends before the next question, due 5 s after the tap; `nextTap` waits out the rest.
        child.wait(3);
    }
}

TEST(Movers0211, TwoChosenSentencesHaveASoundAndALabel) {
    const std::map<std::string, std::pair<std::string, std::string>> chosen{{"reading", {"Look at her!", "she"}},
                                                                            {"swimming", {"Look at him!", "he"}}};
    Playtest child(kDoing);
    child.tap("start");
    for (int i = 0; i < 5; ++i) {
        child.awaitTurn();
        const float asked = child.now();
        const std::string word = nextTap(child);
        // The other three words have no such sentence and pass through without this check.
        if (const auto found = chosen.find(word); found != chosen.end()) {
            EXPECT_EQ(child.sounds().back(), found->second.first);
            EXPECT_EQ(child.textOf("Side"), found->second.second);
        }
        EXPECT_EQ(child.node("Popup").localScale().x, 0) << "the popup waits";
        child.tap(word);
        EXPECT_EQ(child.get<Animator>("Mark").state(), "yes") << "a tap before the popup has grown counts";
        // The tap has already been judged right, yet the popup still grows at its usual time,
        // counted from the question and not from the tap.
        child.until([&] { return child.node("Popup").localScale().x > 0; });
        EXPECT_NEAR(child.now() - asked, config::CHANGE, kStepSlack);
    }
    untilSeen(child, "replay");
    EXPECT_EQ(child.node("Recap").localScale().x, 1) << "the recap's ribbon has popped up";
    EXPECT_EQ(child.countOf("sound Look at her!"), 2) << "once asked and once reviewed";
}

/// The doing lesson with its cat, whose pictures a `DelayScene` holds back, and with these further lines.
Playtest heldDoing(std::string_view more) {
    return Playtest::fixture(concat(R"(
- use: theme/steps/word-tap
  controller: Movers02_11
  title: What are they doing?
  lesson: Movers02_11.
  cat: true
  holds: true
  commands: Movers02_11.StartersEventClick
  answerClick: Movers02_11.StartersClick
)",
                                    more));
}

TEST(Movers0211, TheCatStandsStillUntilAHeldPictureIsDone) {
    {
        Playtest plain(kDoing);
        plain.tap("start");
        nextTap(plain);
        EXPECT_EQ(plain.get<Animator>("Cat").state(), "catWhite");
        EXPECT_FALSE(catTalks(plain)) << "without a DelayScene the cat never talks";
    }

    auto child = heldDoing(R"(  questions:
    - {prompt: "Look at the girl. She is", word: reading, picture: "emoji:open-book"}
    - {prompt: "Look at the boy. He is", word: swimming, picture: "emoji:person-swimming"}
)");
    child.tap("start");
    const std::string word = nextTap(child);
    EXPECT_FALSE(catTalks(child));
    // Goes past the 3.5 s at which the cat would fall silent, so that its talking after the tap is
    // due to the tap.
    child.wait(4);
    child.tap(word);
    EXPECT_TRUE(catTalks(child)) << "a right tap sets it talking, until 3.5 s into a question";
    child.awaitTurn();
    const float asked = child.now();
    EXPECT_TRUE(catTalks(child));
    // From the tap that makes about 8.5 s of talking: 5 s to the next question and 3.5 s into it.
    child.until([&] { return !catTalks(child); });
    EXPECT_NEAR(child.now() - asked, 3.5F, kStepSlack);
}

TEST(Movers0211, ThreeButtonModeDealsTheRightWordAndTwoOthersAndATapOnNoWordIsSilent) {
    auto child = heldDoing(R"(  settings: {isChoin: true, sceneEnd: [Ending/*]}
  questions:
    - {prompt: "She is ____ a book.", word: reading, picture: "emoji:open-book"}
    - {prompt: "He is ____ in the sea.", word: swimming, picture: "emoji:person-swimming"}
    - {prompt: "We are ____ a cake.", word: making, picture: "emoji:birthday-cake"}
    - {prompt: "They are ____ football.", word: playing, picture: "emoji:soccer-ball"}
  nodes:
    - {name: Ending, children: [{name: a, hidden: true}, {name: b, hidden: true}, {name: c, hidden: true}, {name: d, hidden: true}]}
  patch:
    Buttons:
      children:
        - {use: theme/ui/button, name: Extra, text: eating, color: blue, width: 188, height: 74, at: [0, 90], Movers02_11.StartersClick: {}}
)");
    child.tap("start");
    const auto& lesson = child.find<WordTapLesson>();
    const std::string word = nextTap(child);
    child.wait(0.5F);
    int dealt = 0;
    for (const Ref<Node>& button : lesson.btnWords) {
        // A button that is not dealt stays shown but stands at `config::PosOut`, so the place and
        // not the visibility tells which are in play.
        const bool isParked = button->localPosition() == config::PosOut;
        EXPECT_TRUE(button->isShown());
        dealt += isParked ? 0 : 1;
        if (button->name() == word) {
            EXPECT_FALSE(isParked) << "the right word is dealt";
        }
    }
    EXPECT_EQ(dealt, 3);

    // Put in place by hand, so the tap does not depend on where the deal has left this additional
    // button.
    child.node("Extra").setLocalPosition({0, 90, 0});
    const std::size_t heardBefore = child.sounds().size();
    child.tap("Extra");
    EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
    // A wrong tap in this lesson normally makes two sounds, the word and the "no"; here only the
    // second is left.
    EXPECT_EQ(child.sounds().size(), heardBefore + 1) << "only the wrong sound: the tapped word is in no list";
    EXPECT_TRUE(child.heard("no"));
    child.awaitTurn();
    child.tap(word);
    for (int i = 1; i < 4; ++i) {
        child.tap(nextTap(child));
    }
    // The index of the first prompt is 0, so this is the sentence of the lesson's first word.
    child.until("sound sentence " + lesson.words[lesson.content.indexOf(lesson.content[0])], 60);
    EXPECT_FALSE(child.node("Play").child(1).isShown()) << "the second child of the play page leaves";
    EXPECT_EQ(child.find<TalkingCat>().actions.count(), 4);
    EXPECT_EQ(child.find<TalkingCat>().actions[0]->parent()->name(), "Ending") << "the review shows the end pictures";
}

TEST(Flyers0103, TheFiguresTakeTurnsAndTheLabelChangesWithTheAnswer) {
    Playtest child(kFriends);
    child.tap("start");
    const auto& me = child.get<Animator>("Anna");
    const auto& be = child.get<Animator>("Ben");
    // Two rounds, so that the label and both figures must also return to the asking state after an
    // answer.
    for (int i = 0; i < 2; ++i) {
        child.awaitTurn();
        const float asked = child.now();
        const std::string word = nextTap(child);
        EXPECT_TRUE(child.heard("ask " + word)) << "the sentence is read at once";
        EXPECT_EQ(me.state(), "speak");
        EXPECT_EQ(be.state(), "none");
        EXPECT_EQ(child.textOf("Side"), "Anna:");
        EXPECT_EQ(child.node("Answer").localScale().x, 0);
        // No tap has been made yet, so Anna falls silent by time alone.
        child.until([&] { return me.state() == "none"; });
        EXPECT_NEAR(child.now() - asked, config::CHANGE, kStepSlack) << "even unanswered";
        child.tap(word);
        child.until("sound sentence " + word);
        EXPECT_EQ(child.textOf("Side"), "Ben:");
        EXPECT_EQ(be.state(), "speak");
        EXPECT_TRUE(child.sees("Window/Pictures/" + word));
        // The window opens as the sentence sounds, so its 3 s are counted from here.
        const float opened = child.now();
        child.until([&] { return !child.sees("Window"); });
        EXPECT_NEAR(child.now() - opened, 3, kStepSlack);
    }
}

TEST(Flyers0103, TheReplayFlagIsThatOfTheDoingLesson) {
    Playtest child(kDoing);
    child.tap("start");
    for (int i = 0; i < 5; ++i) {
        child.tap(nextTap(child));
    }
    untilSeen(child, "replay");
    // Only the tap on replay sets the flag; finishing the lesson is not enough for what follows.
    child.tap("replay");
    child.awaitTurn();
    child.launch(kFriends);
    // The start button is never tapped in this second lesson: its first question opens by itself,
    // and sooner than the 2.5 s it takes after a start.
    EXPECT_NEAR(child.awaitTurn(), config::CHANGE, 2 * kStepSlack) << "no intro";
}

} // namespace
} // namespace lessons
