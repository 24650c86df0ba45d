#include "minigames/quiz/QuizSupport.h"
#include "minigames/quiz/games/pairs/GameMemory.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "support/Cost.h"

namespace lessons {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

const std::string kDot = platform::encodePng(platform::Picture({8, 8}, {0, 0, 0, 255}));

/// Serves the document, a picture for every path that holds "good", and rubbish for any other.
void serveWithMedia(Playtest& child, std::string json) {
    child.server().setHandler([json = std::move(json)](const std::string& target, server::Reply& reply) {
        const bool isGood = target.find("good") != std::string::npos;
        reply = {.body = asksForDocument(target) ? json : isGood ? kDot : "rubbish"};
    });
}

void withholdMedia(Playtest& child) {
    child.server().setHandler([](const std::string& target, server::Reply& reply) {
        reply.status = asksForDocument(target) ? reply.status : 503;
    });
}

List<std::string> openScenes() {
    List<std::string> names;
    for (const Scene* scene : scenes().all()) {
        if (scene != &scenes().survivors()) {
            names.push_back(scene->name());
        }
    }
    return names;
}

TEST(GameManager, AFailedOrMeaninglessAnswerIsAskedForAgainEveryThreeSeconds) {
    Playtest child;
    child.server().setHandler([asked = 0](const std::string& target, server::Reply& reply) mutable {
        if (asksForDocument(target) && ++asked < 3) {
            reply = asked == 1 ? server::Reply{.status = 500, .body = reply.body} : server::Reply{.body = "<html>"};
        }
    });
    child.call("LoadGame", "002");
    child.wait(5);
    EXPECT_TRUE(child.sees("LoadingMenu"));
    EXPECT_THAT(child.requests(), ElementsAre("/Api/J6_ServiceApp/ApiGetDataById?id=2", testing::_));
    EXPECT_NEAR(child.until("scene GameMemory"), 1.2, 0.2);
    EXPECT_FALSE(child.sees("LoadingMenu"));
}

TEST(GameManager, TheGameWaitsForEveryFileHoweverLongItTakes) {
    Playtest child;
    withholdMedia(child);
    child.call("LoadGame", "2");
    child.wait(25);
    EXPECT_EQ(child.textOf("Percent"), "99%");
    EXPECT_THAT(openScenes(), ElementsAre("QuizPlayer"));
    EXPECT_THAT(child.warnings(), Contains(HasSubstr("Download fail AudioClip...http")));
    child.server().setHandler({});
    child.until("scene GameMemory", 3.2F);
}

TEST(GameManager, MediaAreFetchedAFewAtATime) {
    List<std::string> questions;
    for (int i = 0; i < 40; ++i) {
        questions.push_back(concat(R"({"ImageQues": "/Uploads/good)", i, R"(.png"})"));
    }
    const std::string document = concat(R"({"Ctype": 2, "Waves": [{"Questions": [)", join(questions, ","), "]}]}");
    Playtest child;
    std::atomic<bool> given = false;
    child.server().setHandler([&](const std::string& target, server::Reply& reply) {
        reply = asksForDocument(target) ? server::Reply{.body = document}
                : given                 ? server::Reply{.body = kDot}
                                        : server::Reply{.status = 503};
    });
    child.call("LoadGame", "2");
    child.wait(2);
    EXPECT_EQ(child.requests().size(), 1 + 16) << "the document, and the first sixteen media, which are not given";
    given = true;
    child.until("scene GameMemory", 10);
    EXPECT_EQ(child.requests().size(), 1 + 16 + 40);
}

TEST(GameManager, ADocumentOfTooManyMediaIsRefusedAtOnce) {
    // Within the limits of any document: two hundred waves of two hundred questions, each with a picture and a clip.
    const std::string question = R"({"ImageQues": "/a.png", "AudioQues": "/b.mp3"})";
    List<std::string> questions(200, question);
    const std::string wave = concat(R"({"Questions": [)", join(questions, ","), "]}");
    List<std::string> waves(200, wave);
    const std::string document = concat(R"({"Ctype": 2, "Waves": [)", join(waves, ","), "]}");

    const FrameTimer timer;
    Playtest child = Playtest::quiz(2, timer.options());
    child.server().setHandler([&document](const std::string& target, server::Reply& reply) {
        reply.body = asksForDocument(target) ? document : reply.body;
    });
    child.server().clearRequests();
    child.expectError("the quiz names 80000 media, more than the 2000 that a game may have: it is not played");
    const Cost cost =
        timer.costOf(child, [&] { child.call("LoadGame", "2"); }, [&] { return !child.sees("LoadingMenu"); });
    EXPECT_FALSE(child.sees("LoadingMenu")) << "it says why not, and leaves its loading menu";
    EXPECT_EQ(child.requests().size(), 1U) << "no media are fetched";
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

/// Each way a server may give a body far longer than its limit: by announcing it, or by sending on.
struct LongBody {
    const char* name;
    server::Reply reply;
    const char* reason;
};

void PrintTo(const LongBody& body, std::ostream* out) {
    *out << body.name;
}

/// A valid picture, then zeros: a megabyte in all.
const std::string kPaddedDot = kDot + std::string((std::size_t{1} << 20) - kDot.size(), '\0');

const LongBody kLongBodies[] = {
    {"Announced", {.body = kPaddedDot, .announcedLength = std::size_t{400} << 20}, "announces 419430400 bytes"},
    {"Sent", {.body = kPaddedDot, .chunkedRepeats = 400}, "it is longer than"},
};

class LongMedia : public testing::TestWithParam<LongBody> {};

TEST_P(LongMedia, AreCutAtTheLimitOfTheirKindAndLeftOutWhileTheQuizStarts) {
    const FrameTimer timer;
    Playtest child(timer.options());
    child.server().setHandler([](const std::string& target, server::Reply& reply) {
        reply = asksForDocument(target) ? server::Reply{.body = R"({"Ctype": 2, "ImageBg": "/Uploads/huge.png",
                    "AudioBg": "/Uploads/huge.mp3", "Waves": [{"Questions": [{"ImageQues": "/Uploads/good.png"}]}]})"}
                : target.find("huge") != std::string::npos ? GetParam().reply
                                                           : server::Reply{.body = kDot};
    });
    for (const char* kind : {"picture", "clip"}) {
        child.expectError(concat("the quiz's ", kind, " \"", child.server().url()));
    }
    const Cost cost =
        timer.costOf(child, [&] { child.call("LoadGame", "2"); }, [&] { return !child.sees("LoadingMenu"); });
    EXPECT_FALSE(child.sees("LoadingMenu")) << "the game starts without them";
    EXPECT_THAT(child.errors(), Contains(AllOf(HasSubstr("huge.png\" is left out"), HasSubstr(GetParam().reason))));
    EXPECT_FALSE(GameManager::I->SpriteBg || GameManager::I->AudioBg);
    EXPECT_TRUE(GameManager::I->ListWaves[0].Questions[0].ImageQues);
    EXPECT_EQ(child.requests().size(), 1 + 3) << "and they are not asked for again";
    EXPECT_THAT(platform::openFolder(child.storageFolder())->list(), testing::IsEmpty()) << "nothing is left stored";
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

INSTANTIATE_TEST_SUITE_P(GameManager, LongMedia, testing::ValuesIn(kLongBodies),
                         [](const auto& info) { return std::string(info.param.name); });

class LongDocument : public testing::TestWithParam<LongBody> {};

TEST_P(LongDocument, IsRefusedAtItsLimitAndNotAskedForAgain) {
    const FrameTimer timer;
    Playtest child = Playtest::quiz(2, timer.options());
    child.server().setHandler([](const std::string& target, server::Reply& reply) {
        if (asksForDocument(target)) {
            reply = GetParam().reply;
            reply.body = std::string(reply.body.size(), ' ');
        }
    });
    child.server().clearRequests();
    child.expectError("the document of quiz 2 (");
    const Cost cost =
        timer.costOf(child, [&] { child.call("LoadGame", "2"); }, [&] { return !child.sees("LoadingMenu"); });
    EXPECT_FALSE(child.sees("LoadingMenu")) << "it says why not, and leaves its loading menu";
    EXPECT_THAT(child.errors(), Contains(AllOf(HasSubstr("ApiGetDataById?id=2) is refused"),
                                               HasSubstr(GetParam().reason), HasSubstr("it is not played"))));
    child.wait(10);
    EXPECT_EQ(child.requests().size(), 1U);
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

INSTANTIATE_TEST_SUITE_P(GameManager, LongDocument, testing::ValuesIn(kLongBodies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameManager, WaitsForExactlyTheDownloadsThatItStarted) {
    Playtest child;
    serveWithMedia(child, R"({"Ctype": 2, "VideoBg": "/Uploads/film.mp4", "ImageBg": "\/Uploads\/good.svg",
        "AudioBg": "/Uploads/bad.mp3", "Waves": [{"Questions": [{"TextQues": "4",
            "Answers": [{"ImageAns": "/good.svg"}, {"ImageAns": "/good.svg"}, {"ImageAns": "/Uploads/bad.png"}],
            "Selections": [{"Image": "@other/good.svg"}, {"Image": "/Uploads/../good.svg"}, {"Image": "/good\n.svg"},
                           {"Image": "/Uploads/good2.svg"}]}]}]})");
    for (const char* error : {"\"@other/good.svg\" is refused", "\"/Uploads/../good.svg\" is refused",
                              "\"/good?.svg\" is refused", "\"bad\" is left out"}) {
        child.expectError(error);
    }
    child.launchQuiz(2);
    EXPECT_THAT(child.requests(),
                UnorderedElementsAre(HasSubstr("?id=2"), "/Uploads/good.svg", "/Uploads/bad.mp3", "/good.svg",
                                     "/good.svg", "/Uploads/bad.png", "/Uploads/good2.svg"));
    const GameManager::Question& media = GameManager::I->ListWaves[0].Questions[0];
    EXPECT_TRUE(GameManager::I->SpriteBg && media.Selections[3].Image);
    EXPECT_FALSE(GameManager::I->AudioBg || media.Answers[2].ImageAns);
    EXPECT_NE(media.Answers[0].ImageAns, media.Answers[1].ImageAns);
}

TEST(GameManager, ADrawingAmongTheMediaIsLeftOutAndTheQuizStarts) {
    const FrameTimer timer;
    Playtest child(timer.options());
    child.server().setHandler([](const std::string& target, server::Reply& reply) {
        // Drawn with dashes this short, the system's reader would never return.
        constexpr const char* kEndlessDashes = "<svg width='9' height='9'><path d='M0 0L9 9' stroke='#000' "
                                               "stroke-dasharray='0.000002'/></svg>";
        reply = {.body =
                     asksForDocument(target) ? R"({"Ctype": 2, "ImageBg": "/Uploads/dashes.svg"})" : kEndlessDashes};
    });
    child.expectError("SVG drawing, which the player does not show");
    const Cost cost =
        timer.costOf(child, [&] { child.call("LoadGame", "2"); }, [&] { return !child.sees("LoadingMenu"); });
    EXPECT_FALSE(child.sees("LoadingMenu"));
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

TEST(GameManager, TheGamesWithoutAGuideSayWhatToDoAsTheyOpen) {
    for (const int quiz : {2, 7, 18, 22}) {
        Playtest child = Playtest::quiz(quiz);
        EXPECT_LT(child.until("sound instruction", 2), 2) << "quiz " << quiz;
    }
}

TEST(GameManager, AnUnknownTypeLoadsNoSceneAndAnIdThatIsNoNumberChangesNothing) {
    Playtest child = Playtest::quiz(2);
    child.call("LoadGame", "2x");
    child.wait(1);
    EXPECT_THAT(openScenes(), ElementsAre("QuizPlayer", "GameMemory"));

    serveWithMedia(child, R"({"Ctype": 11, "ImageBg": "/Uploads/good.svg"})");
    child.call("LoadGame", "11");
    child.wait(1);
    EXPECT_THAT(openScenes(), ElementsAre("QuizPlayer"));
    EXPECT_TRUE(GameManager::I->SpriteBg);
}

struct Interruption {
    const char* name;
    void (*bringAbout)(Playtest& child);
};

void PrintTo(const Interruption& moment, std::ostream* out) {
    *out << moment.name;
}

void openMenuInGame(Playtest& child, std::string_view path, const MenuParameters& parameters = {}) {
    child.launchQuiz(2);
    CanvasManager::Push(path, parameters);
    child.wait(0.2F);
}

const Interruption kInterruptions[] = {
    {"Downloading",
     [](Playtest& child) {
         withholdMedia(child);
         child.call("LoadGame", "2");
         child.wait(1);
     }},
    {"Judging",
     [](Playtest& child) {
         child.launchQuiz(2);
         child.wait(0.1F);
         child.tap(child.node("Cards").child(0).child(0));
         child.tap(child.node("Cards").child(1).child(0));
     }},
    {"Transition", [](Playtest& child) { openMenuInGame(child, GlobalInfo::TransitionPopup); }},
    {"ShowingAnItem", [](Playtest& child) { openMenuInGame(child, GlobalInfo::ShowItemPopup); }},
    {"EndMenu", [](Playtest& child) { openMenuInGame(child, GlobalInfo::GameOverMenu, {3}); }},
};

class QuizInterrupted : public testing::TestWithParam<Interruption> {
protected:
    void SetUp() override {
        GetParam().bringAbout(child);
        serveDocument(child, R"({"Ctype": 2, "Waves": [{"Questions": [{"TextQues": "2", "Answers": [{}]}]}]})");
        child.server().clearRequests();
    }

    void expectACleanStart() {
        const std::size_t soundsBefore = child.sounds().size();
        child.launchQuiz(7);
        child.wait(10);
        EXPECT_THAT(openScenes(), ElementsAre("QuizPlayer", "GameMemory"));
        EXPECT_THAT(child.requests(), ElementsAre(HasSubstr("?id=7")));
        // Nothing of the interrupted quiz sounds on; the new one only says what to do.
        const std::vector<std::string> sounds = child.sounds();
        EXPECT_THAT(std::vector(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end()),
                    ElementsAre("instruction"));
        EXPECT_FALSE(SoundController::I->MusicSoundBg->isPlaying());
        EXPECT_FALSE(CanvasManager::GetCurrentMenu());
        EXPECT_FALSE(GameManager::I->SpriteBg);
        EXPECT_EQ(scenes().findAll<ItemMemoryController>().count(), 2);
        EXPECT_TRUE(child.canTap("Face"));
    }

    Playtest child;
};

TEST_P(QuizInterrupted, ByAnotherQuiz) {
    expectACleanStart();
}

TEST_P(QuizInterrupted, ByLeaving) {
    const std::size_t soundsBefore = child.sounds().size();
    child.call("ComBackGame");
    child.wait(10);
    EXPECT_THAT(openScenes(), ElementsAre("LoadNone"));
    EXPECT_EQ(child.sounds().size(), soundsBefore);
    expectACleanStart();
}

TEST_P(QuizInterrupted, ByALesson) {
    child.launch("gamespre_Animals");
    EXPECT_THAT(openScenes(), ElementsAre("Animals"));
    EXPECT_FALSE(GameManager::I);
    child.server().clearRequests();
    expectACleanStart();
}

INSTANTIATE_TEST_SUITE_P(While, QuizInterrupted, testing::ValuesIn(kInterruptions), testing::PrintToStringParamName());

TEST(GameManager, TestModeBeginsAndEndsOnTheTestMenu) {
    Playtest child = Playtest::fixture("- {use: theme/quiz/player, test: true}");
    child.tap("GameId");
    child.type("2");
    child.tap("Play");
    child.until("scene GameMemory");
    child.wait(1);
    child.key(Key::Escape);
    child.frames();
    EXPECT_THAT(openScenes(), ElementsAre("Fixture"));

    child.tap("Play");
    child.until("scene GameMemory");
    child.wait(1);
    CanvasManager::Push(GlobalInfo::GameOverMenu, {3});
    child.tap("Finish");
    EXPECT_TRUE(child.sees("TestGameMenu"));
    EXPECT_FALSE(child.sees("GameOverMenu"));
}

} // namespace
} // namespace lessons
