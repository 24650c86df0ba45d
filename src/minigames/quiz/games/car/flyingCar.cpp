#include "minigames/quiz/games/car/flyingCar.h"

#include "engine/animation/Skeleton.h"
#include "engine/physics/Body.h"
#include "minigames/quiz/games/car/GameOtoLuon.h"

#include <algorithm>

namespace lessons {
namespace {

constexpr std::string_view kHovering = "pim_fly_2";
constexpr std::string_view kSteered = "pim_fly_di_chuot_2";
// How near the car's origin, between its wheels, may come to the edges of the play area.
constexpr Vec2 kMarginLeftBelow{1, 0};
constexpr Vec2 kMarginRightAbove{1.5F, 3.8F};
constexpr float kPushForce = 150;

} // namespace

ENGINE_COMPONENT(DragGameOtoLuon, "DragGameOtoLuon");
ENGINE_COMPONENT(PimzoGameOtoLuon, "PimzoGameOtoLuon");

void DragGameOtoLuon::onStart() {
    _otoLuon = node().findAbove<GameOtoLuon>();
    get<Skeleton>()->play(kHovering);
    initialPosition = node().position().xy();
}

void DragGameOtoLuon::onColliderDown(const Pointer& pointer) {
    get<Skeleton>()->play(kSteered);
    takeHold(pointer);
}

void DragGameOtoLuon::onColliderDrag(const Pointer& pointer) {
    // A press in the scene's very first frame comes before the start.
    if (!_otoLuon) {
        return;
    }
    const Vec2 wanted = wantedPosition(pointer);
    const Vec2 least = _otoLuon->playArea().min + kMarginLeftBelow;
    const Vec2 most = _otoLuon->playArea().max - kMarginRightAbove;
    node().setPosition({std::clamp(wanted.x, least.x, most.x), std::clamp(wanted.y, least.y, most.y)});
}

void DragGameOtoLuon::onColliderUp(const Pointer& /*pointer*/) {
    get<Skeleton>()->play(kHovering);
}

void PimzoGameOtoLuon::onCollisionEnter(Node& other) {
    if (other.tag() == "Wall") {
        return;
    }
    direction = normalized((other.position() - node().position()).xy()).xy();
    other.get<Body>()->addForce(direction * kPushForce);
    GameEvent::HitItemGameGhepChuThanhTu.emit(other);
}

} // namespace lessons
