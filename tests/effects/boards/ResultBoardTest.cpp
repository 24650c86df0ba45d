/*
 * Checks the boards that replay the right answers at the end of a lesson, on cards or on scenes. A
 * `Call` holds the way a board is started, `endingOn` builds its page, and `Ending::watch` writes
 * down each sound with the texts and the items shown at that moment. One table holds the expected
 * course of each board, and a single parameterized test goes through it. The tests after it cover
 * what the table does not: other numbers of answers, empty notes, characters, pointers and the
 * replay button.
 */
#include "Ending.h"
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "effects/boards/card/SceneEndsMovers01_03.h"
#include "effects/boards/card/SceneEndsPreStarters010.h"
#include "effects/boards/card/StandFinish.h"
#include "effects/boards/card/frameBoards.h"
#include "effects/boards/card/popBoards.h"
#include "effects/boards/scene/StandFinishTVFlyers01_07.h"
#include "effects/boards/scene/StandFinishTVMovers01_18.h"
#include "effects/boards/scene/answerBoards.h"
#include "effects/boards/scene/collectionBoards.h"
#include "effects/boards/scene/keyWordBoards.h"
#include "effects/boards/scene/sentenceBoards.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// How lessons call a board.
struct Call {
    // Chooses the theme's card board or scene board in `endingOn`, and with it the node whose
    // children are watched: EndCards or Finishes.
    bool hasCards;
    // A plain function pointer is enough, since the lambdas capture nothing, and it lets the calls
    // be constants.
    void (*playEnd)(Ending&);
};

constexpr Call kCards{true, [](Ending& e) { e.find<CardBoard>().PlayEnd(e.right, e.texts(), e.answers()); }};
constexpr Call kNotedCards{
    true, [](Ending& e) { e.find<NotedCardBoard>().PlayEnd(e.right, e.texts(), e.answers(), e.noted); }};
// The extra numbers send a step to other texts: the first step reads item 2, while the second
// shows card 0 but reads text 3.
constexpr Call kThisAndThat{
    true, [](Ending& e) { e.find<SceneEndsMovers01_03>().PlayEnd(e.right, e.texts(), e.answers(), {3, 4}); }};

// The lookup goes by the class, so a base class such as `SceneBoard` serves for the boards that
// are called in the same way.
template <class Board>
constexpr Call kScenesOf{false, [](Ending& e) { e.find<Board>().PlayEnd(e.right, e.noted, e.data()); }};
constexpr Call kScenes = kScenesOf<SceneBoard>;
// The flag says which half of the lesson's six texts is used: with true the first step reads text
// 0, with false it reads text 3.
template <class Board, bool kFirstHalf>
constexpr Call kChoicesOf{
    false, [](Ending& e) { e.find<Board>().PlayEnd(e.right, e.noted, e.data(), kFirstHalf, {true, false}); }};
// This board takes the scenes and the sound manager one by one, not the whole lesson.
constexpr Call kArrow{false, [](Ending& e) {
                          e.find<StandFinishTVArrow>().PlayEnd(e.right, e.noted, e.data()->wordLists.sceneFinishs,
                                                               e.data()->_soundManager);
                      }};
constexpr Call kFrequency{
    false,
    [](Ending& e) { e.find<StandFinishTVFrequency>().PlayEnd(e.right, e.noted, e.data(), {"text 2", "", "text 1"}); }};
constexpr Call kInterview{false, [](Ending& e) { e.find<StandFinishTVMovers01_18>().PlayEnd(e.right, e.data()); }};

// What some boards need on their page, besides what the theme gives them.
constexpr const char* kNearAndFar = R"(lines: 2, WordControl: {words: [], cat: Cat, pos: [Places/*]},
    children: [{name: Cat}, {name: Places, children: [{for: i in range(6), name: Place, at: [$i, 0]}]}])";
// The lines start hidden, so that one that shows must have been drawn by the board.
constexpr const char* kLines = R"(patch: {Finishes/*: {controlViewScreen: {line: [Left, Right]},
    children: [{for: "side in ['Left', 'Right']", name: $side, hidden: true, Image: {}, TweenLine: {line: .}}]}})";
constexpr const char* kArrows = R"(lines: 2, patch: {Finishes/*: {Effects.SceneMove: {images: [Near, Far]},
    children: [{name: Near, Image: {}}, {name: Far, Image: {}}]}})";
// The second scene leaves `Male` out, and that makes it the girl's.
constexpr const char* kBoyThenGirl = "lines: 2, patch: {Finish0: {Pro: {Male: true}}, Finish1: {Pro: {}}}";
// Three outlines and three marks of a scale, one for each item, so that a test can read from the
// names which of them a step shows.
constexpr const char* kOutlinesAndScale = R"(ControlLineEffectGlow: {line: [Glows/*]},
    FrequencyGamePlay: {moveItems: [Scale/*]},
    children: [{name: Glows, children: [{for: i in range(3), name: Glow$i, Image: {}, TweenLine: {line: .}}]},
               {name: Scale, children: [{for: i in range(3), name: Mark$i}]}])";
// The ten scenes form three groups of three with one left over: the first step shows 0, 3 and 6,
// the second 1, 4 and 7, and scene 9 stays hidden.
constexpr const char* kTenScenes = "scenes: [{for: i in range(10), name: Finish, hidden: true}]";

/// Three scenes that hold so many things.
std::string holding(std::string_view counts) {
    // Each scene gets a box, a lid and its number of things, whose ids count on from the scene's
    // own place. For [2, 0, 1] the first scene holds text 1 and text 2, the second holds no
    // things, and the third holds text 3.
    return concat(R"(scenes: [{for: "things, scene in )", counts, R"(", name: Finish, hidden: true,
        children: [{name: Box}, {name: Lid},
                   {for: i in range(things), name: Thing, ItemClick: {id: text $(scene + i + 1)}}]}])");
}

// The same value that `buttonAt` and `hostAt` start with in `Ending`, so a host that was not told
// compares as equal.
constexpr float kNever = -1;
// The three captions are compared letter by letter, so `replay` and `Replay` are different
// results.
constexpr const char* kAgain = "Play Again";
constexpr const char* kReplay = "replay";
constexpr const char* kAuthored = "Replay";

/// Items 2 and 0 were right, in that order, and there is a step every 8 s unless the page says otherwise.
struct BoardCase {
    // The name goes into the page as it stands and is also part of the test's name, so it may hold
    // only letters, digits and underscores.
    std::string board;
    Call call;
    std::string page;
    // Seconds from the board's start, like `hostAt`, which is `kNever` for a board that keeps the
    // end to itself.
    float buttonAt;
    float hostAt;
    std::string caption;
    List<std::string> moments; ///< As `Ending::watch` notes them.
};

// Puts the board's name, its own words and texts and the case's extra keys on one page. Card
// boards get an empty list of finish scenes, so `watch` notes their cards by their place among the
// children.
Ending endingOn(std::string_view board, const Call& call, std::string_view page) {
    // The usual step of 8 s is added only if the page does not set its own, since the same key
    // would otherwise stand twice in one map.
    const std::string_view wait = page.find("wait:") == std::string::npos ? "wait: 8, " : "";
    return Ending(concat("use: theme/", call.hasCards ? "card" : "scene", "-board, board: ", board,
                         ", words: [cat, dog, fish], texts: [own 0, own 1, own 2], ", wait, page),
                  call.hasCards ? "" : "Finishes/*");
}

// clang-format off
const BoardCase kCases[] = {
    {"StandFinish", kCards, "lines: 2", 16, 16.5, kAgain,
     {"1.6 begin2: text 2 | answer 2 (2)", "5.6 end2: text 2 | answer 2 (2)",
      "9.6 begin0: text 0 | answer 0 (0 2)", "13.6 end0: text 0 | answer 0 (0 2)"}},
    {"StandFinish", kCards, "host: false, settings: {isTivi: true, isCallContent: true}", 16, kNever, kAgain,
     {"1.6 begin2: answer 2 (2)", "9.6 begin0: answer 0 (0)"}},
    {"StandFinishBySound", kCards, "", 18, 18.5, kAgain, {"1.6 end2: text 2 (2)", "9.6 end0: text 0 (0 2)"}},
    {"StandFinishTV", kCards, "lines: 2", 18, 18.5, kAgain,
     {"1.6 begin2: answer 2* | answer 2 (2)", "4.8 end2: answer 2 | answer 2 (2)",
      "9.6 begin0: answer 0* | answer 0 (0)", "12.8 end0: answer 0 | answer 0 (0)"}},
    {"StandFinishTV", kCards, "settings: {IsReadSoundEnd: true}", 18, 18.5, kAgain,
     {"1.6 end2: answer 2* (2)", "9.6 end0: answer 0* (0)"}},
    {"StandFinishTVAcctivity", kNotedCards, "", 18, 18.5, kAgain, {"0 noted0: tell 0* (2)", "8 noted1: tell 1* (0)"}},
    {"StandFinishTVWordfinish", kNotedCards, "wait: 10", 22, 22.5, kAgain,
     {"0 begin1: ask 0* | say 0 | tell 0 (2)", "2 noted0: ask 0 | say 0* | tell 0 (2)",
      "7 end2: ask 0 | say 0 | tell 0* (2)", "10 begin0: ask 1* | say 1 | tell 1 (0)",
      "12 noted1: ask 1 | say 1* | tell 1 (0)", "17 end0: ask 1 | say 1 | tell 1* (0)"}},
    {"SceneEnds", kCards, "lines: 2", 18, 18.5, kReplay,
     {"0.5 begin2: text 2 | answer 2 (2)", "4.5 end2: text 2 | answer 2 (2)",
      "8.5 begin0: text 0 | answer 0 (0 2)", "12.5 end0: text 0 | answer 0 (0 2)"}},
    {"SceneEndsMovers01_03", kThisAndThat, kNearAndFar, 18, 18.5, kReplay,
     {"1.6 begin2: text 2 | answer 2 (2)", "4.8 end2: text 2 | answer 2 (2)",
      "9.6 begin3: text 3 | answer 3 (0 2)", "12.8 end3: text 3 | answer 3 (0 2)"}},
    {"SceneEndsPreStarts011402", kCards, "lines: 2", 16, 16.5, kAgain,
     {"1.6 end2: text 2 | answer 2 (2)", "4.8 end2: text 2 | answer 2 (2)",
      "9.6 end0: text 0 | answer 0 (0 2)", "12.8 end0: text 0 | answer 0 (0 2)"}},
    {"Finish", kCards, "lines: 2", 18, 19, kAuthored,
     {"0 begin2: text 2* | answer 2 (2)", "3.2 end2: text 2 | answer 2 (2)",
      "8 begin0: text 0* | answer 0 (0)", "11.2 end0: text 0 | answer 0 (0)"}},
    {"SceneEndsPreStarters010", kCards, "lines: 2, settings: {NumberMax: [1, 2, 5]}", 18, 18.5, kAgain,
     {"1.6 end2: text 2 | answer 2 (2)", "4.8 end2: text 2 | answer 2 (2)",
      "9.6 end0: text 0 | answer 0 (0 2)", "12.8 end0: text 0 | answer 0 (0 2)"}},

    // By answer.
    {"StandFinishArrowTwoContent", kScenesOf<StandFinishArrowTwoContent>,
     "lines: 2, settings: {finishScene: [Figure0, Figure1, Figure2]}", 16.5, 17, kAgain,
     {"0 one2: ask 0* | tell 0 (2)", "3 two2: ask 0 | tell 0* (2)",
      "8 one0: ask 1* | tell 1 (0 2)", "11 two0: ask 1 | tell 1* (0 2)"}},
    {"StandFinishTVArrowTwoContent", kScenesOf<StandFinishTVArrowTwoContent>, "lines: 2", 18.5, 19, kAuthored,
     {"0 one2: ask 0* | tell 0 (2)", "3 two2: ask 0 | tell 0* (2)",
      "8 one0: ask 1* | tell 1 (0)", "11 two0: ask 1 | tell 1* (0)"}},
    {"StandFinishTVArrow", kArrow, kLines, 18, 18.5, kAgain, {"0 noted0: tell 0* (2)", "8 noted1: tell 1* (0)"}},
    {"StandFinishTVFrequency", kFrequency, "", 18, 18.5, kAgain,
     {"0 one2: ask 0* | tell 0 (2)", "3 noted0: ask 0 | tell 0* (2)",
      "8 one0: ask 1* | tell 1 (0)", "11 noted1: ask 1 | tell 1* (0)"}},

    {"StandFinishTVFlyers01_17", kScenes, "", 18, 18.5, kReplay, {"0 one2: button 2* (2)", "8 one0: button 0* (0)"}},

    // By step.
    {"StandFinishTVFlyers01_07", kScenes, "lines: 2", 18, 18.5, kReplay,
     {"0 one0: answer 0* | own 1 (0)", "3 noted0: answer 0 | own 1* (0)",
      "8 one1: answer 1* | own 1 (1)", "11 noted1: answer 1 | own 1* (1)"}},
    {"StandFinishTVFlyers01_07", kScenes, "settings: {soundThree: true}", 18, 18.5, kReplay,
     {"0 three0: word 0* (0)", "8 three1: word 1* (1)"}},
    {"StandFinishTVMovers02_04", kScenes, "lines: 2", 18, 18.5, kReplay,
     {"0 one0: text 0* | word 0 (0)", "3 two0: text 0 | word 0* (0)",
      "8 one1: text 1* | word 1 (1)", "11 two1: text 1 | word 1* (1)"}},
    {"StandFinishTVMovers02_10", kScenes, "lines: 2", 18, kNever, kReplay,
     {"0 other0: other 0* | word 0 (0)", "3 two0: other 0 | word 0* (0)",
      "8 other1: other 1* | word 1 (1)", "11 two1: other 1 | word 1* (1)"}},
    {"StandFinishTVMovers01_21", kScenes, concat("lines: 2, ", kTenScenes), 18, 18.5, kReplay,
     {"0 one0: answer 0* | word 0 (0 3 6)", "3 two0: answer 0 | word 0* (0 3 6)",
      "8 one1: answer 1* | word 1 (1 4 7)", "11 two1: answer 1 | word 1* (1 4 7)"}},
    {"StandFinishTVMovers02_14", kChoicesOf<StandFinishTVMovers02_14, true>, kArrows, 18, 18.5, kReplay,
     {"0 one0: text 0* | word 0 (0)", "3 two0: text 0 | word 0* (0)",
      "8 one1: text 1* | word 1 (1)", "11 two1: text 1 | word 1* (1)"}},
    {"StandFinishTVStarters02_03", kChoicesOf<StandFinishTVStarters02_03, false>, kArrows, 18, 18.5, kReplay,
     {"0 two0: text 3* | word 0 (0)", "3 two0: text 3 | word 0* (0)",
      "8 two1: text 4* | word 1 (1)", "11 two1: text 4 | word 1* (1)"}},
    {"StandFinishTVMovers01_18", kInterview, kBoyThenGirl, 18, 18.5, kReplay,
     {"0.3 three1: first 0* | answer 0 (0)", "3 one0: first 0 | answer 0* (0)",
      "8.3 three1: first 1* | answer 1 (1)", "11 two1: first 1 | answer 1* (1)"}},
    {"StandFinishTVFlyers01_12", kScenes, "settings: {isViewCall: true}", 24, 24.5, kReplay,
     {"2.5 one0: text 0* (0)", "10.5 one1: text 1* (1)"}},
    {"StandFinishTVFlyers01_12", kScenes, "", 24, 24.5, kReplay,
     {"2.5 one0: text 0* (0)", "10.5 one1: text 1* (1)", "18.5 two2: first 2 (1)"}},
    {"StandFinishTVMovers02_15", kScenes, "", 18, 18.5, kReplay,
     {"0 one0: answer 0* (0)", "7 two0: first 0 (0)", "8 one1: answer 1* (1)", "15 two1: first 1 (1)"}},
    {"StandFinishTVMovers02_15", kScenes, "wait: 6", 14, 14.5, kReplay,
     // Each step shows its own item, and the first second sentence, which would come in the second step, is left out.
     {"0 one0: answer 0* (0)", "6 one1: answer 1* (1)", "13 two1: first 1 (1)"}},
    {"StandFinishTVFlyers01_20", kChoicesOf<StandFinishTVFlyers01_20, true>, "lines: 2, wait: 9", 20, kNever, kReplay,
     {"0 one0: text 0* | second 0 (0)", "6 two0: text 0 | second 0* (0)",
      "9 one1: text 1* | second 1 (1)", "15 two1: text 1 | second 1* (1)"}},
    {"StandFinishTVFlyers01_20", kChoicesOf<StandFinishTVFlyers01_20, true>, "lines: 2, wait: 5", 12, kNever, kReplay,
     // Each step shows its own item, and the first reply, which would come in the second step, is left out.
     {"0 one0: text 0* | second 0 (0)", "5 one1: text 1* | second 1 (1)", "11 two1: text 1 | second 1* (1)"}},
    {"StandFinishTVFlyers01_20", kChoicesOf<StandFinishTVFlyers01_20, true>,
     "lines: 2, settings: {isSoundThree: true}", 18, kNever, kReplay,
     {"0 three0: text 0* | second 0 (0)", "8 three1: text 1* | second 1 (1)"}},
    {"StandFinishTVStarters01_21", kScenes, "settings: {isRelace: true}", 18, 18.5, kReplay,
     {"0 one0: first 0 0* (0)", "8 one1: text 1* (1)"}}, // The second step has an empty text to replace.
    {"StandFinishTVMovers02_16", kScenes, "", 18, 18.5, kReplay, {"3.3 one2: own 0* (0)", "11.3 one0: own 0* (0 1)"}},
    {"StandFinishTVPreStarters01_10", kScenes, holding("[2, 0, 1]"), 18, 19, kAgain,
     {"0 one1: text 1   &    text 2* (0)", "1 two0: text 1   &    text 2* (0)", "3 one2: text 1   &    text 2* (0)",
      "9 two1:  (0 1)"}},
    {"StandFinishTVPreStarters01_10", kScenes, holding("[1, 1, 0]"), 18, 19, kAgain, // It names the scene that it shows.
     {"0.3 one1: text 1* (0)", "8.3 one2: text 2* (0 1)"}},
    {"StandFinishTVStarters01_17", kScenes, holding("[1, 1, 0]"), 18, 18.5, kAgain, // The scenes of the list's items.
     {"8.3 one1: text 1* (0 2)"}},
};
// clang-format on

class EveryBoard : public testing::TestWithParam<int> {};

// In the first case the card of item 2 appears with a sound at 1.6 s and that of item 0 at 9.6 s,
// one step of 8 s later. Two steps end at 16 s, where the button comes, and the host is told at
// 16.5 s. Many other boards add 2 s before the button, which gives 18. The numbers in brackets
// show whether a board keeps the earlier card, as in "(0 2)", or replaces it, as in "(0)".
TEST_P(EveryBoard, ReplaysTheRightAnswersThenShowsItsButtonAndTellsTheHost) {
    const BoardCase& expected = kCases[GetParam()];
    Ending ending = endingOn(expected.board, expected.call, expected.page);
    expected.call.playEnd(ending);
    // 26 s reach past the latest expected host call, at 24.5 s. The whole list must match, so a
    // sound too many fails as well as one too few.
    EXPECT_THAT(ending.watch(expected.call.hasCards ? "EndCards" : "Finishes", 26), ElementsAreArray(expected.moments));
    // `watch` rounds to tenths, and the expected times are whole or half seconds, which a float
    // holds exactly, so they can be compared without a tolerance.
    EXPECT_EQ(ending.buttonAt, expected.buttonAt);
    EXPECT_EQ(ending.hostAt, expected.hostAt);
    // Counts the calls as well, so a host that is told twice fails although the first call came in
    // time.
    EXPECT_EQ(ending.child.countOf("host"), expected.hostAt == kNever ? 0 : 1);
    EXPECT_EQ(ending.child.textOf("replay"), expected.caption);
    EXPECT_TRUE(ending.child.canTap("replay"));
}

// Several cases share a board, and test names must be unique, so the case's index is added to the
// name.
INSTANTIATE_TEST_SUITE_P(Boards, EveryBoard, testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const auto& each) { return concat(kCases[each.param].board, "_case", each.param); });

// Without right answers StandFinish shows its button at once, and with three it takes 3 * 8 = 24 s
// and the caption changes. SceneEnds gets four answers, item 0 twice, and takes 4 * 8 + 2 = 34 s.
// The repeated item counts as a step of its own, and the caption differs from the one this board
// has for two answers.
TEST(ResultBoard, TheCaptionAndTheButtonFollowTheNumberOfRightAnswers) {
    const std::tuple<const char*, List<int>, const char*, float> cases[] = {{"StandFinish", {}, kAgain, 0},
                                                                            {"StandFinish", {0, 1, 2}, kReplay, 24},
                                                                            {"SceneEnds", {0, 1, 2, 0}, kAgain, 34}};
    for (const auto& [board, right, caption, buttonAt] : cases) {
        Ending ending = endingOn(board, kCards, "");
        ending.right = right;
        kCards.playEnd(ending);
        // One second more than expected, so that the button can be noted and a late one still
        // fails.
        ending.watch("EndCards", buttonAt + 1);
        EXPECT_EQ(ending.child.textOf("replay"), caption);
        EXPECT_EQ(ending.buttonAt, buttonAt);
    }
}

// The last column is what must be seen at 20 s, after the second step. Boards that go by answer
// end on item 0, the second right answer; the one that goes by step ends on scene 1.
TEST(ResultBoard, SkipsWhatTheLessonDidNotNoteDownAndStillMovesOn) {
    const std::tuple<const char*, Call, const char*, const char*> cases[] = {
        {"StandFinishTVAcctivity", kNotedCards, "", "EndCard0"},
        {"StandFinishTVWordfinish", kNotedCards, "", "EndCard0"},
        {"StandFinishTVArrowTwoContent", kScenesOf<StandFinishTVArrowTwoContent>, "lines: 2", "Finish0"},
        {"StandFinishTVArrow", kArrow, "", "Finish0"},
        {"StandFinishTVFrequency", kFrequency, "", "Finish0"},
        {"StandFinishTVFlyers01_07", kScenes, "lines: 2", "Finish1"}};
    for (const auto& [board, call, page, last] : cases) {
        Ending ending = endingOn(board, call, page);
        // The notes must be emptied before the call, because the board receives them there.
        ending.noted = {};
        call.playEnd(ending);
        ending.at(20);
        EXPECT_EQ(ending.shownIn(call.hasCards ? "EndCards" : "Finishes"), last) << board;
    }
}

// In the table this board follows its last sentence with a clip of the next item, at 18.5 s after
// two answers. Here three answers use up the three clips that are left, so the last sentence has
// to stay in the bubble.
TEST(StandFinishTVFlyers01_12, KeepsItsLastSentenceWhenNoItemFollows) {
    Ending ending = endingOn("StandFinishTVFlyers01_12", kScenes, "");
    ending.right = {0, 1, 2};
    ending.data()->wordLists.clip[0].clipTwo.resize(3);
    kScenes.playEnd(ending);
    // A following clip would come one step later, at 26.5 s, so 33 s are long enough to catch it
    // as the last moment.
    EXPECT_EQ(ending.watch("Finishes", 33).back(), "18.5 one2: text 2* (2)");
    EXPECT_EQ(ending.child.textOf("Line0"), "text 2");
}

// 1.7 s is just after the first sound, at 1.6 s. By then the character speaks and the card's label
// carries the colour tag of the word being read; at 6 s the card is back at its full size.
TEST(CardBoard, TheCharactersActOutAStepAndTheCardsLabelIsRead) {
    for (const char* board : {"StandFinish", "StandFinishBySound"}) {
        SCOPED_TRACE(board);
        Ending ending = endingOn(
            board, kCards, "captions: [a cat, a dog, a fish], acts: true, settings: {txtContents: [EndCards/*/Word]}");
        kCards.playEnd(ending);
        ending.at(1.7F);
        EXPECT_EQ(ending.stateOf("Actor0"), "speak");
        EXPECT_THAT(ending.textOf("EndCard2/Word"), testing::HasSubstr("<color"));
        ending.at(6);
        EXPECT_EQ(ending.scaleOf("EndCard2"), 1);
    }
}

// With a single bubble the later sounds of a step, which the table shows for three bubbles, have
// nothing to read and are left out. The step itself keeps its length, so the second one starts at
// 5 s.
TEST(StandFinishTVWordfinish, WithOneLabelItMovesOnAtOnce) {
    Ending ending = endingOn("StandFinishTVWordfinish", kNotedCards, "lines: 1, wait: 5");
    kNotedCards.playEnd(ending);
    EXPECT_THAT(ending.watch("EndCards", 13), testing::ElementsAre("0 begin1: ask 0* (2)", "5 begin0: ask 1* (0)"));
}

// The first step shows item 2, whose number in `NumberMax` is 5. The label is the text followed by
// that number, and the card gets five animals with the picture of the third word.
TEST(SceneEndsPreStarters010, LabelsACardAndFillsItInRowsOfThree) {
    Ending ending = endingOn("SceneEndsPreStarters010", kCards, "settings: {NumberMax: [1, 2, 5]}");
    kCards.playEnd(ending);
    ending.at(3);
    EXPECT_EQ(ending.textOf("EndCard2/Face/Word"), "text 2 5");
    List<Vec3> places;
    for (const Ref<Animator>& animal : ending["EndCard2"].findAllBelow<Animator>()) {
        EXPECT_EQ(animal->state(), "win");
        EXPECT_EQ(animal->get<Image>()->picture.name(), "fish");
        places.push_back(animal->node().anchoredPosition());
    }
    // The places are 50 apart and start at x = 10. After three the next row begins 50 lower, so
    // the fourth animal is back at x = 10.
    EXPECT_THAT(places, ElementsAre(IsAt(10, 0), IsAt(60, 0), IsAt(110, 0), IsAt(10, -50), IsAt(60, -50)));
}

// The places lie at x = 0 to 5, so the cat's x tells which one was chosen: 3, like the text of the
// second step. The two looks come 0.05 s after the sounds at 9.6 and 12.8 s, while the bubble of
// that sound is still small and the other has its full size.
TEST(SceneEndsMovers01_03, PutsTheCatWhereTheSentenceSaysAndPopsTheBubblesInTurn) {
    Ending ending = endingOn("SceneEndsMovers01_03", kThisAndThat, kNearAndFar);
    kThisAndThat.playEnd(ending);
    ending.at(9.65F);
    EXPECT_THAT(ending.placeOf("Cat"), IsAt(3, 0));
    EXPECT_LT(ending.scaleOf("Line0"), 0.9);
    EXPECT_EQ(ending.scaleOf("Line1"), 1);
    ending.at(12.85F);
    EXPECT_LT(ending.scaleOf("Line1"), 0.9);
}

// The card's animator has a state with the same name as the text, and showing the card must lead
// to it.
TEST(StandFinishTVAcctivity, TheCardActsOutItsText) {
    Ending ending =
        endingOn("StandFinishTVAcctivity", kNotedCards,
                 "settings: {isView: true}, patch: {EndCards/*: {Animator: {states: {none: {}, text 2: {}}}}}");
    kNotedCards.playEnd(ending);
    ending.at(1);
    EXPECT_EQ(ending.stateOf("EndCard2"), "text 2");
}

// Each row names a parent and the children that show in it 1 s into the first and 1 s into the
// second step, separated by spaces. The outlines follow the answers, 2 and then 0, while the scale
// gains a mark.
TEST(SceneBoard, AStepAlsoPointsAtWhatItTalksAbout) {
    struct Pointing {
        const char* board;
        Call call;
        const char* page;
        const char* parent;
        const char* atFirstStep;
        const char* atSecondStep;
    };
    // The three nodes are the page's own scenes, which the board has to switch in place of the
    // lesson's figures.
    const char* const ownScenes = R"(settings: {finishScene: [Own/*]},
        children: [{name: Own, children: [{for: i in range(3), name: Own$i}]}])";
    const Pointing cases[] = {
        {"StandFinishTVFrequency", kFrequency, kOutlinesAndScale, "Glows", "Glow2", "Glow0"},
        {"StandFinishTVFrequency", kFrequency, kOutlinesAndScale, "Scale", "Mark0", "Mark0 Mark1"},
        {"StandFinishArrowTwoContent", kScenesOf<StandFinishArrowTwoContent>, ownScenes, "Own", "Own2", "Own0"},
        {"StandFinishTVArrow", kArrow, kLines, "Finish0", "Appear", "Appear Left"},
        {"StandFinishTVMovers02_14", kChoicesOf<ArrowChoiceBoard, true>, kArrows, "Finish0", "Appear Near",
         "Appear Far"}};
    // The last row looks the board up by its base class, `ArrowChoiceBoard`, and starts it with
    // the same arguments as the table does.
    for (const Pointing& each : cases) {
        Ending ending = endingOn(each.board, each.call, each.page);
        each.call.playEnd(ending);
        ending.at(1);
        EXPECT_EQ(ending.shownIn(each.parent), each.atFirstStep) << each.board;
        ending.at(9);
        EXPECT_EQ(ending.shownIn(each.parent), each.atSecondStep) << each.board;
    }
}

// Figure16 asks, and Figure14 or Figure15 answers for a boy's or a girl's scene. The waits add up
// to 2, 7, 9 and 14 s: in each step of 8 s the first look finds the interviewer speaking, and the
// second finds the figure at rest again.
TEST(StandFinishTVMovers01_18, TheInterviewerAsksAndTheScenesBoyOrGirlAnswers) {
    Ending ending = endingOn("StandFinishTVMovers01_18", kInterview, kBoyThenGirl);
    kInterview.playEnd(ending);
    for (const bool isBoy : {true, false}) {
        ending.child.wait(2);
        EXPECT_EQ(ending.stateOf("Figure16"), "speak");
        EXPECT_EQ(ending["Figure14"].isShown(), isBoy);
        EXPECT_EQ(ending["Figure15"].isShown(), !isBoy);
        EXPECT_EQ(ending.stateOf(isBoy ? "Figure14" : "Figure15"), "smile");
        ending.child.wait(5);
        EXPECT_EQ(ending.stateOf("Figure16"), "none");
    }
}

// The looks at 1.9 and 2.1 s close in on the two seconds. Up to then nothing sounds and the cheer
// is hidden; after it the cheer and the button are both there.
TEST(SceneBoard, WithNoRightAnswersItCelebratesWithTheButtonAfterTwoSeconds) {
    for (const char* board : {"StandFinishTVFlyers01_07", "StandFinishTVMovers02_15", "StandFinishTVStarters01_21"}) {
        Ending ending = endingOn(board, kScenes, "");
        ending.right = {};
        kScenes.playEnd(ending);
        EXPECT_THAT(ending.watch("Finishes", 1.9F), IsEmpty());
        EXPECT_FALSE(ending["Cheer"].isShown());
        ending.at(2.1F);
        EXPECT_TRUE(ending["Cheer"].isShown() && ending.child.sees("replay")) << board;
    }
}

// The page's `bus` decides how the button announces a replay: by a numbered event with a text, or
// by a named one. Both are listened to in each round, so a button that spoke on the wrong bus, or
// on both, would fail.
TEST(ResultBoard, TheThemesReplayButtonSpeaksOnEitherBus) {
    for (const std::string bus : {"numbers", "names"}) {
        Ending ending = endingOn("StandFinish", kCards, "bus: " + bus);
        const int& byName = ending.countTriggers(ZQKEvent::REPLAYGAME);
        const auto& byNumber = ending.record(LearnEvent::EVENTGAME);
        // Without right answers this board shows its button at once, so it can be tapped straight
        // after the call.
        ending.right = {};
        kCards.playEnd(ending);
        ending.child.tap("replay");
        // The count is compared with true or false, that is 1 or 0, so a second trigger from one
        // tap fails too.
        EXPECT_EQ(byName, bus == "names");
        EXPECT_EQ(byNumber.contains("replay"), bus == "numbers");
    }
}

} // namespace
} // namespace lessons
