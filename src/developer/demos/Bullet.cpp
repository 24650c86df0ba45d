/*
 * Fires skeletons from a gun towards the pointer. `BulletGun` makes a bullet at its own place and
 * calls `Init`, which fixes the step for each frame, turns the node and may add a flash. `onFrame`
 * then adds that step until the bullet leaves the field.
 */
#include "developer/demos/Bullet.h"

#include "core/BrigeTween.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace lessons::developer {
namespace {

constexpr float kFieldReach = 7;
constexpr float kFlipChance = 0.5F;
constexpr float kHalfTurn = 180;
constexpr Vec2 kLargestFlash{2, 1.5F};

} // namespace

ENGINE_COMPONENT(Bullet, "Bullet");
ENGINE_COMPONENT(BulletGun, "BulletGun");

void Bullet::Init(std::string_view effectName, float angle, float speed) {
    Skeleton& skeleton = *get<Skeleton>();
    // The minus turns a clockwise angle into anticlockwise degrees: -π/2, straight up, gives 90
    // here and a step along (0, 1) below.
    const float degrees = -angle / kRadiansPerDegree;
    // The skeleton's own speed scales the flight too, so one that plays at 2 also flies twice as
    // far in a frame.
    step_ = Vec2{std::cos(angle), -std::sin(angle)} * (speed * skeleton.speed);
    node().setLocalRotation({0, 0, degrees});
    skeleton.play("idle");
    if (!effectName.empty()) {
        flash(effectName, degrees, skeleton.speed);
    }
}

void Bullet::flash(std::string_view effectName, float degrees, float timeScale) {
    effect_ = BrigeTween::createPrefab({}, concat("Prefabs/effects/", effectName));
    effect_->setPosition(node().position());
    // About half of the flashes are turned over around the x axis. That mirrors the z rotation, so
    // its sign changes to keep the flash on the bullet's line.
    effect_->setLocalRotation(randomFloat() < kFlipChance ? Vec3{kHalfTurn, 0, -degrees} : Vec3{0, 0, degrees});
    effect_->setLocalScale({randomFloat(1, kLargestFlash.x), randomFloat(1, kLargestFlash.y), 1});
    Skeleton& skeleton = *effect_->get<Skeleton>();
    skeleton.speed = timeScale;
    skeleton.play("idle");
}

void Bullet::onFrame() {
    const Vec3 place = node().localPosition() + step_;
    node().setLocalPosition(place);
    // The test is on each local axis, so the field is a square from -7 to 7.
    if (std::abs(place.x) > kFieldReach || std::abs(place.y) > kFieldReach) {
        node().destroy();
        // The flash is not a child of the bullet, so it has to be removed on its own.
        BrigeTween::Kill(effect_);
    }
}

void BulletGun::describe(Schema& schema) {
    schema.required("bullet", &BulletGun::bullet);
    schema.optional("effect", &BulletGun::effect);
    schema.optional("speed", &BulletGun::speed);
}

void BulletGun::onFrame() {
    if (input::wasPointerPressed()) {
        const Vec3 aim = screenToWorld(node(), input::pointer().position) - node().position();
        Node& shot = bullet.instantiate();
        shot.setPosition(node().position());
        // `atan2` counts anticlockwise and `Init` expects clockwise, hence the minus.
        shot.get<Bullet>()->Init(effect, -std::atan2(aim.y, aim.x), speed);
    }
}

} // namespace lessons::developer
