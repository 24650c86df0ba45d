/*
 * Checks how a lesson code becomes a bundle path, and how the popup fetches that bundle, plays its
 * scene and gives way to the next game. The path tests call ConvertPath directly. The others run a
 * whole player against the sample server, some with a handler that makes replies fail, and watch
 * the popup, the scene and the request list.
 */
#include "minigames/quiz/bundle/VocabsPopup.h"

#include "minigames/quiz/QuizSupport.h"

#include <atomic>

namespace lessons {
namespace {

using testing::ElementsAre;

// The Ctype whose document opens the lesson popup. LoadGame is given the same number as text
// further down.
constexpr int kBundlePopup = 999;

TEST(VocabsPopup, ContentCodesLeadToTheirBundles) {
    // Spelling varies from family to family, so no single pattern yields all these paths: gamesst1
    // leads to starter01_01, but gamesst2 to starters02_07. Unit numbers are padded to two digits,
    // as U5 becomes 05 while U12 stays, and writing_Abc_more loses what follows its second
    // underscore.
    const std::pair<const char*, const char*> kCases[] = {
        {"vocabspre_Pre0102", "/vocabs/pre1/u01"},
        {"vocabspre_Pre2902", "/vocabs/pre2/u20"},
        {"gamespre_PreStarters0106", "/pre/pre15"},
        {"gamespre_PreStarters0101", "/pre/prestarters0101"},
        {"listening_Pre03", "/listening/pre3"},
        {"writing_Abc_more", "/write/abc"},
        {"gamesst1_st101", "/starters01/starter01_01"},
        {"gamesst2_st207", "/starters02/starters02_07"},
        {"gamespremn_PreMini04", "/games/premini/u04"},
        {"vocabsscience02_Science12", "/vocabs/science02/u12"},
        {"phonicsstart_U5", "/phonicsstarters/phonicsstarters05"},
        {"phonicsstart_U12", "/phonicsstarters/phonicsstarters12"},
        {"vocabsmv2_MV203", "/vocabs/m203"},
        {"gamesexam_Exam07", "/exam/u07"},
    };
    for (const auto& [code, path] : kCases) {
        EXPECT_EQ(VocabsPopup::ConvertPath(code), path) << code;
    }
    // The path ends up in a request, so dots, slashes, percent signs and question marks give no
    // path at all. Case matters in the prefix of the unit: Pre0102 is known, pre0102 is not.
    for (const char* code : {"", "phonics", "phonics_", "songs_One", "vocabspre_pre0102", "gamefl1_f", "vocabsfl1_07",
                             "phonicsstart_Ux", "phonics_..", "phonics_a/../../b", "phonics_%2e%2e", "phonics_a?b"}) {
        EXPECT_EQ(VocabsPopup::ConvertPath(code), std::nullopt) << code;
    }
}

TEST(VocabsPopup, TheLessonIsLetInAndPlaysToItsEndAndAgain) {
    Playtest child = Playtest::quiz(kBundlePopup);
    EXPECT_FALSE(child.sees("VocabsPopup") || child.sees("LoadingMenu"));
    EXPECT_EQ(GameManager::I->NameSceneCurrent, "garden");
    child.tap("start");
    for (int question = 0; question < 3; ++question) {
        const std::string word = child.wordHeard();
        child.awaitTurn();
        // A wrong tap must leave the question open, so the same word is still the right one
        // afterwards.
        if (question == 0) {
            child.tapOtherThan(word);
            child.awaitTurn();
        }
        child.tap(word);
    }
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    child.tap("replay");
    // The replay has to load the scene afresh, which the start button being there again confirms.
    child.until("scene garden");
    child.tap("start");
}

TEST(VocabsPopup, AFailedFetchIsRepeatedAndTheNextGameTakesTheLessonAway) {
    Playtest child;
    // The handler keeps its own copy of the pointer, so the counter lives as long as the handler
    // does. It is atomic so that requests may be answered on another thread than the test's.
    const auto attempts = std::make_shared<std::atomic<int>>();
    child.server().setHandler([attempts](const std::string& target, server::Reply& reply) {
        // Requests for other targets are not counted. The first two for the bundle get a 503 and
        // the third goes through, so the 4 seconds below are the cost of two failures.
        if (target == "/version16/Android/pre/garden" && ++*attempts <= 2) {
            reply = {.status = 503};
        }
    });
    child.call("LoadGame", "999");
    child.until([&] { return child.sees("VocabsPopup"); });
    EXPECT_NEAR(child.until("scene garden"), 4, 0.25);

    child.launchQuiz(2);
    EXPECT_FALSE(scenes().findScene("garden"));
}

TEST(VocabsPopup, ACodeWithoutAPathOrAFileThatIsNoBundleIsLoggedAndClosesThePopup) {
    Playtest child;
    for (const char* code : {"phonics_../secret", "phonics_Broken"}) {
        // The document names the code as its question text, and any other request is answered with
        // bytes that are no archive. The first code fails before a fetch, the second after one.
        child.server().setHandler([code](const std::string& target, server::Reply& reply) {
            const std::string document =
                concat(R"({"Ctype":999,"Waves":[{"Questions":[{"TextQues":")", code, "\"}]}]}");
            reply = {.body = asksForDocument(target) ? document : "no zip"};
        });
        child.call("LoadGame", "999");
        child.wait(1);
        EXPECT_FALSE(child.sees("VocabsPopup")) << code;
    }
    child.expectError("\"phonics_../secret\" names no lesson");
    child.expectError("/phonics/broken\" is not a bundle");
    // The refused code must not have reached the server in any request.
    EXPECT_THAT(child.requests(), testing::Not(testing::Contains(testing::HasSubstr("secret"))));
}

} // namespace
} // namespace lessons
