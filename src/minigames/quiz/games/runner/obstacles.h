#pragma once

#include "core/Prelude.h"
#include "engine/events/Signal.h"
#include "engine/physics/Body.h"

namespace lessons {

/// The tag of an egg that is still whole.
inline constexpr std::string_view kEggTag = "Trung";

/// An obstacle of the speaking runner. It rolls to the left ever faster, and is gone once it has left the screen.
class ChuongNgaiVatGameThuAmMatHocSinh final : public Component {
public:
    static void describe(Schema& schema);

    /// An obstacle has left with its egg still whole.
    static inline Signal<> eggMissed;

    Ref<Body> rb;
    float goneAt = -14; ///< The world x at which it and its egg are out of sight.

private:
    void onFixedStep() override;
};

/// What sends obstacles on their way.
struct ObstacleSource {
    template <class Owner>
    static void describeIn(Schema& schema) {
        schema.required("PoolChuongNgaiVat", static_cast<Ref<Node> Owner::*>(&Owner::PoolChuongNgaiVat));
        schema.required("PosChuongNgaiVatInstan", static_cast<Ref<Node> Owner::*>(&Owner::PosChuongNgaiVatInstan));
        schema.required("ChuonguongNgaiVatPrefab", static_cast<Template Owner::*>(&Owner::ChuonguongNgaiVatPrefab));
    }

    /// Sends one, after three to five seconds.
    Routine obstacleStep() const;

    Ref<Node> PoolChuongNgaiVat;
    Ref<Node> PosChuongNgaiVatInstan;
    Template ChuonguongNgaiVatPrefab;
};

/// Sends the first obstacle of each round, and one more whenever the scene asks.
class GameThuAmMatHocSinhOutCanvas final : public Component, public ObstacleSource {
public:
    static void describe(Schema& schema);

    void InstanceChuongNgaiVat() { run(obstacleStep()); }
};

} // namespace lessons
