/*
 * Small components that each try one way to move, tint or watch something: by hand on every frame,
 * through tweens, through a packaged effect, or through a skeleton's events. They do not call one
 * another, so one can be changed without the rest.
 */
#include "developer/demos/motionDemos.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/config.h"
#include "engine/animation/AuthoredTween.h"
#include "engine/animation/Skeleton.h"

#include <cmath>

namespace lessons::developer {
namespace {

constexpr Color kWhite{1, 1, 1};
constexpr Color kCyan{0, 1, 1};
constexpr float kTweenSeconds = 1;
constexpr float kGrownScale = 0.4F;
constexpr Vec3 kAboveTheStage{0, 8000, 0};

} // namespace

ENGINE_COMPONENT(Test, "Test");
ENGINE_COMPONENT(Test2, "Test2");
ENGINE_COMPONENT(TestColor, "TestColor");
ENGINE_COMPONENT(TestEffects, "TestEffects");
ENGINE_COMPONENT(TestEvent, "TestEvent");
ENGINE_COMPONENT(testTweenPath, "testTweenPath");
ENGINE_COMPONENT(testTween, "testTween");
ENGINE_COMPONENT(TestCompression, "TestCompression");
ENGINE_COMPONENT(IOSCall, "IOSCall");

void Test::describe(Schema& schema) {
    schema.optional("RotateSpeed", &Test::RotateSpeed);
    schema.optional("Radius", &Test::Radius);
}

void Test::onFrame() {
    // Scaling by the frame time keeps the pace independent of the frame rate. At the default of 5,
    // a full turn takes 2π / 5, about 1.26 seconds.
    angle_ += RotateSpeed * gameClock().frameSeconds();
    // Sine goes to x and cosine to y, so angle 0 is at the top and π/2 is at the right.
    node().setPosition(centre_ + Vec3{std::sin(angle_), std::cos(angle_)} * Radius);
}

void Test2::describe(Schema& schema) {
    schema.required("transformLook", &Test2::transformLook);
}

void Test2::onFrame() {
    const Vec3 leader = transformLook->position();
    node().setPosition({leader.x, leader.y, node().position().z});
}

void TestColor::onStart() {
    // Replaces the authored colour before the tween starts, so that the change runs from white.
    get<Image>()->color = kWhite;
    tween::tint(node(), kCyan, kTweenSeconds);
}

void TestEffects::onStart() {
    Node& firework = *BrigeTween::createPrefab(node(), "Prefabs/effects/StarFireWork");
    firework.setLocalScale(1);
    firework.setLocalPosition(kAboveTheStage);
    firework.setAnchoredPosition({});
}

void TestEvent::onCreate() {
    get<Skeleton>()->eventReached.connect(this, [this](const std::string& name) {
        // The signal carries only the event's name, so the values are looked up when it arrives.
        const Skeleton::EventValues values = get<Skeleton>()->valuesOf(name);
        logInfo(name, ":", values.text, "  ", values.integer, "   ", values.number);
    });
}

void testTweenPath::onStart() {
    for (const Ref<AuthoredMotion>& motion : node().getAll<AuthoredMotion>()) {
        motion->play();
    }
}

void testTween::describe(Schema& schema) {
    schema.required("objects", &testTween::objects);
    schema.operation("showPopup", &testTween::showPopup);
}

void testTween::onStart() {
    // The list is local and gone before the tweens end, so each closure below copies its own
    // number.
    const List<int> numbers = ShuffleArray::createList(objects.count());
    for (int i = 0; i < objects.count(); ++i) {
        // All objects shrink at once, before any waiting, so that later ones stay out of sight
        // until their turn.
        objects[i]->setLocalScale(0);
        // Object `i` waits `i` times `config::CHANGE` and then grows for a second, so the first
        // starts at once and neighbours overlap if `CHANGE` is below 1.
        BrigeTween::scale(objects[i], kGrownScale, kTweenSeconds)
            .after(config::CHANGE * static_cast<float>(i))
            .then(this, [this, number = numbers[i]] { showPopup(number); });
    }
}

} // namespace lessons::developer
