/*
 * Pointer-driven experiments with physics: a press makes an object where there is room, and a held
 * pointer swells a body and pulls it along, or launches a player. `Grow` is the one with phases:
 * it starts kinematic and is moved by hand, and `stopGrowing` hands it to the physics for good.
 * `PatrolWaypoint` only carries settings.
 */
#include "developer/demos/physicsDemos.h"

#include "engine/physics/queries.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace lessons::developer {
namespace {

constexpr float kVividness = 0.99F;
constexpr Vec2 kJumpDirection{0.5F, 0.5F};

/// All three run from 0 to 1.
Color fromHsv(float hue, float saturation, float value) {
    constexpr float kSectors = 6;
    // Each channel is the same curve over the six sectors of the colour wheel, shifted by
    // `firstSector`. For hue 0 at full saturation and value, the sectors are 5, 3 and 1; the
    // clamped terms are 0, 1 and 1, and the result is (1, 0, 0), red.
    const auto channel = [&](float firstSector) {
        const float sector = std::fmod(firstSector + hue * kSectors, kSectors);
        return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.0F, 1.0F));
    };
    return {channel(5), channel(3), channel(1)};
}

} // namespace

ENGINE_COMPONENT(ClickToSpawn, "ClickToSpawn");
ENGINE_COMPONENT(Grow, "Grow");
ENGINE_COMPONENT(SpiderSquareController, "SpiderSquareController");
ENGINE_COMPONENT(PatrolWaypoint, "PatrolWaypoint");

void ClickToSpawn::describe(Schema& schema) {
    schema.required("prefab", &ClickToSpawn::prefab);
    schema.optional("requiredEmptyRadius", &ClickToSpawn::requiredEmptyRadius);
}

void ClickToSpawn::onFrame() {
    if (!input::wasPointerPressed()) {
        return;
    }
    const Vec2 place = screenToWorld(input::pointer().position).xy();
    // If the prefab has a collider of its own, this also keeps repeated presses at one place from
    // piling up objects.
    if (physics::collidersAt(place, requiredEmptyRadius).empty()) {
        Node& spawned = prefab.instantiate();
        spawned.setPosition(place);
        spawned.setRotation({});
    }
}

void Grow::describe(Schema& schema) {
    schema.optional("acceleration", &Grow::acceleration);
    schema.optional("scaleStep", &Grow::scaleStep);
    schema.optional("massStep", &Grow::massStep);
    schema.optional("movementSmoothTime", &Grow::movementSmoothTime);
    schema.optional("movementMaxSpeed", &Grow::movementMaxSpeed);
}

void Grow::onStart() {
    get<Graphic>()->color = fromHsv(randomFloat(), kVividness, kVividness);
    // Kinematic while it grows, so that gravity and impacts do not fight the position that
    // `followPointer` sets.
    get<Body>()->type = Body::Type::Kinematic;
    startTime_ = gameClock().gameSeconds();
    // Size and mass are worked out afresh from these start values on each frame, so the frame rate
    // does not affect the growth.
    startScale_ = node().localScale();
    startMass_ = get<Body>()->mass;
}

void Grow::onFrame() {
    if (growing_ && !input::isPointerDown()) {
        stopGrowing();
    }
    if (growing_) {
        // The added 1 makes the growth start at log 1 = 0. After one second at the default
        // acceleration of 2 it is log 3, about 1.1, which adds about 5.5 to the scale and 11 to
        // the mass; after that it slows down.
        const float growth = std::log((gameClock().gameSeconds() - startTime_) * acceleration + 1);
        node().setLocalScale(startScale_ + Vec3{1, 1} * (scaleStep * growth));
        get<Body>()->mass = startMass_ + massStep * growth;
        followPointer();
    }
}

// A critically damped spring, whose pull is limited so that it never outruns `movementMaxSpeed`.
void Grow::followPointer() {
    const float seconds = gameClock().frameSeconds();
    // The floor keeps a smooth time of 0 from causing a division by zero.
    const float lag = std::max(movementSmoothTime, kFrameSeconds);
    const float stiffness = 2 / lag;
    const Vec3 here = node().position();
    // With the defaults the goal lies at most 1 * 0.2 = 0.2 units away, however far off the
    // pointer is.
    const Vec3 goal = moveTowards(here, screenToWorld(node(), input::pointer().position), movementMaxSpeed * lag);
    // `push` and `decay` give the spring's exact state after `seconds`, not a linear estimate, so
    // a long frame does not make it unstable. `push` needs the old `drift_`, so it comes first.
    const Vec3 push = (drift_ + (here - goal) * stiffness) * seconds;
    const float decay = std::exp(-stiffness * seconds);
    drift_ = (drift_ - push * stiffness) * decay;
    node().setPosition(goal + (here - goal + push) * decay);
}

// Later collisions call this again, which only sets the same values.
void Grow::stopGrowing() {
    growing_ = false;
    get<Body>()->type = Body::Type::Dynamic;
}

void SpiderSquareController::describe(Schema& schema) {
    schema.required("player", &SpiderSquareController::player);
    schema.optional("jump_amount", &SpiderSquareController::jump_amount);
}

void SpiderSquareController::onFrame() {
    if (input::isPointerDown()) {
        // The velocity is replaced on each frame, not added to. With the default of 100 it is set
        // to (50, 50) for as long as the pointer is held, so gravity cannot build up a fall.
        player->velocity = kJumpDirection * jump_amount;
    }
}

void PatrolWaypoint::describe(Schema& schema) {
    schema.optional("StopProbability", &PatrolWaypoint::StopProbability);
    schema.optional("StopDuration", &PatrolWaypoint::StopDuration);
    schema.optional("StopDurationVariation", &PatrolWaypoint::StopDurationVariation);
}

} // namespace lessons::developer
