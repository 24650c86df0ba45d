#pragma once

#include "core/Prelude.h"

#include <optional>

namespace lessons {

class GameBanCung;

/// The aim angles that lead to one board. An aim angle is the direction from the finger to the bow, in degrees, on a
/// stage that is taken to be square: -90 is a finger straight above the bow.
struct ShootingLane {
    /// Nothing between the lanes.
    static std::optional<ShootingLane> at(float angle);

    float above;
    float below;
    int board;
    float flight; ///< The arrow's local y when it strikes.
};

/// Where the finger aims the bow.
class PlaceDragGameBanCung final : public Component {
public:
    /// The pointer is over it. A finger that is lifted or leaves counts until the frame's update is over, so that the
    /// bow sees the release.
    bool isInteractiveDrag = false;

private:
    void onPointerEnter(const Pointer& /*pointer*/) override { isInteractiveDrag = pointerInside_ = true; }
    void onPointerExit(const Pointer& /*pointer*/) override { pointerInside_ = false; }
    void onPointerUp(const Pointer& /*pointer*/) override { pointerInside_ = false; }
    void onLateFrame() override { isInteractiveDrag = pointerInside_; }

    bool pointerInside_ = false;
};

/// The bow. It follows the finger while that is down, and shoots when it is lifted.
class CungTenRotate final : public Component {
public:
    static constexpr float kFlightSeconds = 1;

    static void describe(Schema& schema);
    /// The direction from `b` to `a`, in degrees.
    static float AngleBetweenTwoPoints(Vec2 a, Vec2 b);

    Ref<lessons::PlaceDragGameBanCung> PlaceDragGameBanCung;
    Ref<lessons::GameBanCung> GameBanCung;
    Ref<Node> LinePath; ///< The aiming line.
    Ref<Node> MuiTen;   ///< The arrow, which flies along its local y.
    /// A child that holds all that is seen of the bow. The stage is not square, so the aim angle alone would point past
    /// the finger; this turns by the difference.
    Ref<Node> sight;
    float angle = 0; ///< The last aim angle, however far the bow could turn.

private:
    void onStart() override { yStartMuiTen = MuiTen->localPosition().y; }
    void onFrame() override;

    void aim();
    void shoot();

    float yStartMuiTen = 0;
};

} // namespace lessons
