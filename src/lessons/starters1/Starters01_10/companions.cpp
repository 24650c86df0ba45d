/*
 * Gathers the small components around the adjective game: sound buttons, the right and wrong
 * marks, buttons that load scenes, the closing animation and the moving decorations. None of them
 * calls another. The buttons' work is offered as operations under the names registered in
 * `describe`, while the closing animation and the decorations set themselves going in `onStart`.
 * The scene names in `SceneNames` tie the parts together: start leads to main, and replaying leads
 * back to start.
 */
#include "lessons/starters1/Starters01_10/companions.h"

#include "core/Brige.h"
#include "core/config.h"
#include "engine/scene/Scenes.h"

namespace lessons::starters01_10 {

namespace {
constexpr float kGrowSeconds = 3;
constexpr float kGrowStagger = 4;
constexpr float kGrownScale = 1.1F;
} // namespace

ENGINE_COMPONENT(sound::SManager, "Starters01_10.sound.SManager");
ENGINE_COMPONENT(sound::ControlSound, "Starters01_10.sound.ControlSound");
ENGINE_COMPONENT(CheckYesNo, "Starters01_10.CheckYesNo");
ENGINE_COMPONENT(btnButton, "Starters01_10.btnButton");
ENGINE_COMPONENT(LinkGame, "Starters01_10.LinkGame");
ENGINE_COMPONENT(controlFinishGame, "Starters01_10.controlFinishGame");

namespace sound {

void SManager::describe(Schema& schema) {
    ThreeSourceSound::describe(schema);
    // This lesson's names for the two "off" faces.
    schema.operation("SoundBGOff", &SManager::SoudBGOff);
    schema.operation("SoudAllOff", &SManager::SoundAllOff);
}

void ControlSound::describe(Schema& schema) {
    SoundService::describe(schema);
    // The registered name has one "f" less than the field, so the two are not interchangeable.
    schema.optional("soundAllOf", &ControlSound::soundAllOff);
    schema.required("GBContent", &ControlSound::GBContent);
    schema.required("GBSound", &ControlSound::GBSound);
    schema.operation("SoundBGOff", &ControlSound::SoudBGOff);
    schema.operation("SoudAllOff", &ControlSound::SoundAllOff);
}

void ControlSound::onStart() {
    // `channels()` and the two muting lists are built from these fields, so both are filled before
    // the faces are shown.
    audioContent = GBContent->get<AudioChannel>();
    bgSound = GBSound->get<AudioChannel>();
    showOnFaces();
}

} // namespace sound

void CheckYesNo::describe(Schema& schema) {
    schema.required("OYes", &CheckYesNo::OYes);
    schema.required("ONo", &CheckYesNo::ONo);
    schema.operation("deActive", &CheckYesNo::deActive);
    schema.operation("checkTrue", &CheckYesNo::checkTrue);
    schema.operation("checkFalse", &CheckYesNo::checkFalse);
}

void CheckYesNo::deActive() {
    OYes->hide();
    ONo->hide();
}

void CheckYesNo::checkTrue() {
    // Sets both marks each time, so the result does not depend on which one was up before.
    OYes->show();
    ONo->hide();
}

void CheckYesNo::checkFalse() {
    OYes->hide();
    ONo->show();
}

void btnButton::describe(Schema& schema) {
    schema.optional("igame", &btnButton::igame);
    schema.operation("beginStart", &btnButton::beginStart);
    schema.operation("replayGame", &btnButton::replayGame);
}

void btnButton::beginStart() {
    engine::scenes().load(SceneNames::kMain);
}

void btnButton::replayGame() {
    engine::scenes().load(SceneNames::kStart);
}

void LinkGame::describe(Schema& schema) {
    schema.operation("NumberGame", &LinkGame::NumberGame);
    schema.operation("DemoAminals", &LinkGame::DemoAminals);
}

void LinkGame::NumberGame() {
    engine::scenes().load(SceneNames::kStart);
}

// Leads to the same scene as `NumberGame`; the two differ only in the operation name they answer
// to.
void LinkGame::DemoAminals() {
    engine::scenes().load(SceneNames::kStart);
}

void controlFinishGame::describe(Schema& schema) {
    schema.required("listContent", &controlFinishGame::listContent);
}

void controlFinishGame::onStart() {
    const int count = listContent.count();
    for (int j = 0; j < count; ++j) {
        // Shrunk to nothing at once, so that a picture stays unseen until its own delay has
        // passed.
        listContent[j]->setLocalScale(0);
        // Each picture grows for 3 seconds and the next starts 4 after it, which leaves a second
        // between them. The last stops at its natural size, the others at 1.1.
        tween::scale(listContent[j], j == count - 1 ? 1 : kGrownScale, kGrowSeconds).after(kGrowStagger * j);
    }
    // Counted from the start of the last picture's growth. With 8 pictures that is 28 seconds, and
    // twice `config::Delay` comes on top.
    tellHost(*this, 2 * config::Delay + kGrowStagger * static_cast<float>(count - 1));
}

} // namespace lessons::starters01_10

namespace lessons::tweens01_10 {

namespace {
constexpr float kRunnerSpeed = 100;
constexpr float kRunnerReach = 800;
constexpr int kWalkRuns = 5;

struct Walk {
    Vec2 to;
    float seconds = 0;
    float delay = 0;
    int runs = 1;
    bool keepsHeight = false; ///< Goes to `to.x` at its own height.
};
// `typeMove` is the index into this table, so the order of the entries matters. The 0 height of
// the last one is not used, because that walk keeps the node's own.
constexpr Walk kWalks[] = {
    {.to = {-600, -50}, .seconds = 12, .runs = kWalkRuns},
    {.to = {200, -50}, .seconds = 5, .delay = 5},
    {.to = {-300, -300}, .seconds = 8},
    {.to = {-300, 0}, .seconds = 8, .runs = kWalkRuns, .keepsHeight = true},
};
} // namespace

ENGINE_COMPONENT(Runner, "BrigeTween.Starters01_10.Runner");
ENGINE_COMPONENT(TweenBabySlow, "BrigeTween.Starters01_10.TweenBabySlow");

void Runner::describe(Schema& /*schema*/) {}

void Runner::onStart() {
    distanceTraveled = node().localPosition();
}

void Runner::onFrame() {
    // Along its own x: the way that its turn about z points.
    const float step = kRunnerSpeed * gameClock().frameSeconds();
    // The step is scaled by the frame's time, so the speed does not hang on the frame rate. At 0
    // degrees it goes wholly into x, at 90 wholly into y.
    const float angle = node().localRotation().z * kRadiansPerDegree;
    node().setLocalPosition(node().localPosition() + Vec3{step * std::cos(angle), step * std::sin(angle), 0});
    // The limit is on the local x, not on the distance covered: turned by 60 degrees, the node
    // gains only 50 a second towards it.
    if (node().localPosition().x >= kRunnerReach) {
        node().setLocalPosition(distanceTraveled);
    }
}

void TweenBabySlow::describe(Schema& schema) {
    schema.optional("typeMove", &TweenBabySlow::typeMove);
}

void TweenBabySlow::onStart() {
    // A number outside the table leaves the node where it is.
    if (typeMove < 0 || typeMove >= static_cast<int>(std::size(kWalks))) {
        return;
    }
    const Walk& walk = kWalks[typeMove];
    // Read once at the start, in the world like the target, so the walk runs level at that height.
    const float y = walk.keepsHeight ? node().position().y : walk.to.y;
    tween::move(node(), {walk.to.x, y, 0}, walk.seconds).after(walk.delay).repeat(walk.runs);
}

} // namespace lessons::tweens01_10
