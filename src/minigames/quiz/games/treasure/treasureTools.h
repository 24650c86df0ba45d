#pragma once

#include "minigames/quiz/Carried.h"

namespace lessons {

/// A tool that the child carries by its collider, and that glides back to its place when it is let go.
class TreasureTool : public Carried {
protected:
    void onColliderDown(const Pointer& pointer) override;
    void onColliderDrag(const Pointer& pointer) override;
    void onColliderUp(const Pointer& pointer) override;

    Tween goBack();

private:
    Vec2 InitialPosition;
    Tween wayBack_;
};

/// The magnifying glass, which looks into the chests that it is held over.
class DragKinhLupGameTimKhoBau final : public TreasureTool {
public:
    static void describe(Schema& schema);

    Picture SpriteDrag; ///< Shown while it is carried.

private:
    void onStart() override;
    void onColliderDown(const Pointer& pointer) override;
    void onColliderUp(const Pointer& pointer) override;
    void onTriggerEnter(Node& other) override;
    void onTriggerExit(Node& other) override;

    Picture _spriteNormal;
};

/// The shovel, which digs the first chest that it touches and then springs back out of the child's hand.
class DragXengGameTimKhoBau final : public TreasureTool {
private:
    void onColliderDown(const Pointer& pointer) override;
    void onColliderDrag(const Pointer& pointer) override;
    void onTriggerEnter(Node& other) override;

    bool allowDrag = false;
};

} // namespace lessons
