#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Hears of the magnifying glass coming over it.
struct IHitKinhLup {
    virtual ~IHitKinhLup() = default;
    virtual void HitKinhLup() = 0;
};

/// Hears of the magnifying glass leaving it.
struct IOutHitKinhLup {
    virtual ~IOutHitKinhLup() = default;
    virtual void OutKinhLup() = 0;
};

/// Can be dug with the shovel.
struct IHitXeng {
    virtual ~IHitXeng() = default;
    virtual void HitXeng() = 0;
};

/// A chest in the sand. It shows its picture under the magnifying glass, and shakes when it is dug in vain.
class RuongController final : public Component, public IHitKinhLup, public IOutHitKinhLup, public IHitXeng {
public:
    // A chest's node is named after what it holds.
    static constexpr const char* kTreasureName = "True";
    static constexpr const char* kDecoyName = "False";

    static void describe(Schema& schema);

    void HitKinhLup() override;
    void OutKinhLup() override;
    void HitXeng() override;

    Ref<Node> Item; ///< What the glass reveals.

private:
    Tween shake_;
};

} // namespace lessons
