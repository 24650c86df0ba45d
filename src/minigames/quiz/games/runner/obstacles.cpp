/*
 * Moves obstacles leftwards at a growing speed, removes them once they reach `goneAt`, and creates
 * new ones after a random wait. An unbroken egg that leaves raises `eggMissed`, which has the game
 * send another.
 */
#include "minigames/quiz/games/runner/obstacles.h"

#include <algorithm>

namespace lessons {
namespace {

constexpr float kSpeedGainPerStep = 0.05F;
constexpr int kShortestGapSeconds = 3;
constexpr int kLongestGapSeconds = 5;

} // namespace

ENGINE_COMPONENT(ChuongNgaiVatGameThuAmMatHocSinh, "ChuongNgaiVatGameThuAmMatHocSinh");
ENGINE_COMPONENT(GameThuAmMatHocSinhOutCanvas, "GameThuAmMatHocSinhOutCanvas");

void ChuongNgaiVatGameThuAmMatHocSinh::describe(Schema& schema) {
    schema.required("rb", &ChuongNgaiVatGameThuAmMatHocSinh::rb);
    schema.optional("goneAt", &ChuongNgaiVatGameThuAmMatHocSinh::goneAt);
}

void ChuongNgaiVatGameThuAmMatHocSinh::onFixedStep() {
    // Each step adds to the speed: 100 steps make it 5 units faster to the left.
    rb->velocity.x -= kSpeedGainPerStep;
    if (node().position().x > goneAt) {
        return;
    }
    node().destroy();
    // A broken egg has already lost its tag and brought the next obstacle, so counting it here
    // would send two.
    if (std::ranges::any_of(node().descendants(), [](const Ref<Node>& part) { return part->tag() == kEggTag; })) {
        eggMissed.emit();
    }
}

Routine ObstacleSource::obstacleStep() const {
    co_await waitSeconds(static_cast<float>(randomInt(kShortestGapSeconds, kLongestGapSeconds + 1)));
    ChuonguongNgaiVatPrefab.instantiate(PoolChuongNgaiVat).setPosition(PosChuongNgaiVatInstan->position());
}

void GameThuAmMatHocSinhOutCanvas::describe(Schema& schema) {
    describeIn<GameThuAmMatHocSinhOutCanvas>(schema);
    schema.operation("InstanceChuongNgaiVat", &GameThuAmMatHocSinhOutCanvas::InstanceChuongNgaiVat);
    // Either name runs the same method.
    schema.operation("_InstancChuongNgaiVat", &GameThuAmMatHocSinhOutCanvas::InstanceChuongNgaiVat);
}

} // namespace lessons
