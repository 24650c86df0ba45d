/*
 * Holds the mascot at one x and lets physics move it up and down, while its contacts become
 * `GameEvent` signals. Ground ends a jump, an egg gives a letter, and any other collision is a
 * stumble, reported with true as it starts and false once its animation has run.
 */
#include "minigames/quiz/games/runner/PimzoGameThuAmMatHocSinh.h"

#include "minigames/quiz/GameEvent.h"
#include "minigames/quiz/games/runner/obstacles.h"

namespace lessons {
namespace {

constexpr Vec2 kJumpVelocity{0, 13};
constexpr Vec2 kBumpForce{250, 0};
constexpr std::string_view kGroundTag = "Ground";
constexpr std::string_view kRun = "run_advanture";
constexpr std::string_view kJump = "jumb_tuffo_daptrung_U1";
constexpr std::string_view kStumble = "run_vadap_tuffo_U1";
constexpr std::string_view kEggBreaks = "VoTrung";

} // namespace

ENGINE_COMPONENT(PimzoGameThuAmMatHocSinh, "PimzoGameThuAmMatHocSinh");

void PimzoGameThuAmMatHocSinh::describe(Schema& schema) {
    schema.required("ani", &PimzoGameThuAmMatHocSinh::ani);
}

void PimzoGameThuAmMatHocSinh::onCreate() {
    spot_ = node().localPosition().x;
}

void PimzoGameThuAmMatHocSinh::onFixedStep() {
    Vec3 place = node().localPosition();
    place.x = spot_;
    node().setLocalPosition(place);
    // Leftover speed from a bump would carry it off its spot again between steps.
    get<Body>()->velocity.x = 0;
}

void PimzoGameThuAmMatHocSinh::jump() {
    // Sets the velocity rather than adding to it, so each jump starts at the same speed.
    get<Body>()->velocity = kJumpVelocity;
    interruptRun(kJump);
}

void PimzoGameThuAmMatHocSinh::onCollisionEnter(Node& other) {
    if (other.tag() == kGroundTag) {
        GameEvent::OnGround.emit();
        return;
    }
    GameEvent::HitChuongNgaiVat.emit(true);
    // The push is to the right, against the obstacles' leftward run, and goes to a `Body` found
    // from the part that was hit.
    if (const Ref<Body> body = other.findAbove<Body>()) {
        body->addForce(kBumpForce);
    }
    interruptRun(kStumble, [] { GameEvent::HitChuongNgaiVat.emit(false); });
}

void PimzoGameThuAmMatHocSinh::onTriggerEnter(Node& other) {
    if (other.tag() == kEggTag) {
        // A bump can bring the shell back, and it holds no second letter.
        other.setTag({});
        other.get<Animator>()->play(kEggBreaks);
        GameEvent::HitTrung.emit(other);
    }
}

void PimzoGameThuAmMatHocSinh::interruptRun(std::string_view move, std::function<void()> then) {
    ani->play(move, 1);
    after(ani->secondsOf(move), [this, then = std::move(then)] {
        ani->play(kRun);
        if (then) {
            then();
        }
    });
}

} // namespace lessons
