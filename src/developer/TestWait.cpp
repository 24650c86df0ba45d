/*
 * Plays a fixed list of lessons unattended. After a lead of 5 seconds the whole schedule is laid
 * out in one go: each lesson is launched, stays for 10 seconds, and gives way to the idle scene
 * for 10 more, so ten lessons take 200 seconds.
 */
#include "developer/TestWait.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "delivery/BundleManager.h"
#include "engine/scene/Scenes.h"

namespace lessons::developer {
namespace {

constexpr float kLeadSeconds = 5;
constexpr float kStaySeconds = 10;

constexpr std::string_view kLessons[] = {
    "gamesexam_exam01", "gamespre_PreStarters0107", "vocabsmv2_MV201", "vocabsmv2_MV202", "vocabsmv2_MV203",
    "vocabsmv2_MV204",  "vocabsmv2_MV205",          "vocabsmv2_MV206", "vocabsmv2_MV207", "vocabsmv2_MV208",
};

void launch(std::string_view id) {
    // Without a `BundleManager` in the scene the lesson is skipped, and the schedule keeps its
    // timing.
    if (const auto launcher = scenes().find<BundleManager>()) {
        launcher->callGame(id);
    }
}

} // namespace

ENGINE_COMPONENT(TestWait, "TestWait");

void TestWait::describe(Schema& schema) {
    schema.operation("ComBackGame", &TestWait::ComBackGame);
}

void TestWait::ComBackGame() {
    scenes().load(config::pathNone);
}

void TestWait::onStart() {
    // The steps use `this` across many scene changes, so the node has to outlive its first scene.
    node().surviveSceneChanges();
    BrigeTween::Delay(this, kLeadSeconds, [this] { beginSchedule(); });
}

void TestWait::beginSchedule() {
    Steps schedule = steps();
    for (const std::string_view id : kLessons) {
        schedule.then([id] { launch(id); }).wait(kStaySeconds).then([this] { ComBackGame(); }).wait(kStaySeconds);
    }
}

} // namespace lessons::developer
