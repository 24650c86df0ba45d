/*
 * Drives the player through Playtest and checks how it passes calls by name on to the scenes.
 * Calls are made one after another, and the trace of opened scenes and host calls then shows what
 * was answered and in which order. QuizDesk and packageQuizDesk supply a small set of packaged
 * scenes for the test on waiting calls. The last test starts two players in a row, to see that
 * nothing is carried over.
 */
#include "host/Player.h"
#include "engine/Host.h"
#include "platform/Services.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;

/// Tells the host of each game that it is asked for, once it has started.
class QuizDesk final : public Component {
public:
    static void describe(Schema& schema) { schema.operation("LoadGame", &QuizDesk::load); }

private:
    // `load` reads this flag, so a call delivered before the start reaches the host as "too early"
    // and breaks the expected list of ids.
    void onStart() override { started_ = true; }
    void load(std::string_view id) { host::call("IDFinish", started_ ? id : "too early"); }

    bool started_ = false;
};

ENGINE_COMPONENT(QuizDesk, "QuizDesk");

void packageQuizDesk(platform::Services& services) {
    services.packaged = platform::memoryFiles();
    platform::Files& files = *services.packaged;
    files.write("scenes.json", R"(["Scenes/Player", "Scenes/none/LoadNone", "Scenes/QuizPlayer"])");
    files.write("Scenes/Player.json", R"({"nodes": [{"name": "Launcher", "BundleManager": {}}]})");
    files.write("Scenes/none/LoadNone.json", R"({"nodes": []})");
    files.write("Scenes/QuizPlayer.json", R"({"nodes": [{"name": "Desk", "QuizDesk": {}}]})");
}

TEST(Player, TheLauncherAnswersInEverySceneAndEvenAfterItWasRemoved) {
    auto child = Playtest::fixture("[{name: Speaker, AudioChannel: {}}]");
    child.call("pause");
    const float pausedAt = child.now();
    child.wait(1);
    EXPECT_EQ(child.now(), pausedAt);

    child.node("Launcher").destroyNow();
    child.call("play");
    child.wait(1);
    EXPECT_NEAR(child.now(), pausedAt + 1, 0.05);

    child.call("ComBackGame");
    child.until("scene LoadNone", 0);
}

TEST(Player, ACallOpensItsEntrySceneOnceAndLaterCallsWaitTheirTurn) {
    Playtest child({.adjustServices = packageQuizDesk});
    child.player().call("LoadGame", "1");
    child.player().call("LoadGame", "2");
    child.player().call("ComBackGame");
    child.player().call("LoadGame", "3");
    child.wait(1);
    EXPECT_THAT(child.hostCalls(), ElementsAre("1", "2", "3"));
    // "1" opens the scene and "2" is answered in it; ComBackGame leaves it, so "3" has to open it
    // again, which makes two.
    EXPECT_EQ(child.countOf("scene QuizPlayer"), 2);
}

TEST(Player, ACallThatNothingOffersIsAnErrorAndHoldsUpNoOther) {
    Playtest child;
    child.expectError("\"dance\", which nothing offers");
    child.call("dance");
    child.call("ComBackGame");
    child.until("scene LoadNone", 0);
}

TEST(Player, EachPlayerStartsAfreshWithItsOwnSettings) {
    for (const std::string address : {"http://first.test", "http://second.test/lessons"}) {
        Playtest child({.server = address + "/", .platformName = "Android"});
        EXPECT_EQ(packaged::read("db.bytes"), address + "/version16/");
        EXPECT_EQ(host::setting("service"), address);
        EXPECT_EQ(host::platformName(), "Android");
        EXPECT_EQ(gameClock().timeScale(), 1);
        EXPECT_FALSE(sound::isPaused());
        // The pause is still on when this player ends: the second round's checks of the time scale
        // and the sound fail if it outlives its player.
        child.call("pause");
    }
}

} // namespace
} // namespace lessons
