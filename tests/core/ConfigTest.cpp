/*
 * Checks how a content id becomes the name of a loader scene, when a replay reloads the lesson,
 * and what the bridge tells the host. The replay tests count "scene Fixture" traces, of which the
 * opening of the fixture is the first.
 */
#include "core/config.h"
#include "core/Brige.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;

TEST(Config, ContentIdsLeadToLoaderScenes) {
    const std::string idle = "Scenes/none/LoadNone";
    // An id is cut at its one underscore: the part before it picks the folder and the part after
    // it follows "Loader". With no underscore, or with two, the idle scene results; an unknown
    // prefix gives no scene, and letter case counts.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"gamespre_PreStarters0107", "Scenes/games/pre/LoaderPreStarters0107"},
        {"vocabsmv2_MV201", "Scenes/vocabs/mv2/LoaderMV201"},
        {"gamemv1_Zoo", "Scenes/games/mv1/LoaderZoo"},
        {"gamespre_", "Scenes/games/pre/Loader"},
        {"", idle},
        {"gamespre", idle},
        {"gamespre_a_b", idle},
        {"GamesPre_Animals", std::nullopt},
        {"gamesmv1_Zoo", std::nullopt},
    };
    for (const auto& [id, scene] : cases) {
        EXPECT_EQ(config::handingString(id), scene) << id;
    }
}

TEST(Config, ReplayOutlivesItsCallerAndWaitsOutAPause) {
    auto child = Playtest::fixture("- name: Lesson");
    child.call("pause");
    // The lesson's node is gone before the replay is asked for, so the pending reload cannot hang
    // on it.
    child.node("Lesson").destroy();
    config::replayGame();
    child.wait(2);
    EXPECT_EQ(child.countOf("scene Fixture"), 1);

    child.call("play");
    EXPECT_NEAR(child.until("scene Fixture"), 0.5, 0.05);
}

TEST(Config, ReplayDoesNotPullTheChildBackIntoALessonThatTheHostLeft) {
    auto child = Playtest::fixture("- name: Lesson");
    config::replayGame();
    child.call("ComBackGame");
    // Two seconds are well past the half second that a replay takes, so a reload still pending
    // would show.
    child.wait(2);
    EXPECT_EQ(scenes().active().name(), "LoadNone");
}

TEST(Brige, TellsTheHostItsIdEveryTime) {
    auto child = Playtest::fixture("[{name: Board, Brige: {}}]");
    Brige& bridge = child.find<Brige>();
    bridge.Call();
    bridge.id = "7|10";
    bridge.Call();
    EXPECT_THAT(child.hostCalls(), ElementsAre("game", "7|10"));
}

} // namespace
} // namespace lessons
