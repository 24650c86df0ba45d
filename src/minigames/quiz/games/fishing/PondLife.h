#pragma once

#include "core/Prelude.h"
#include "engine/ui/Sprite.h"

namespace lessons {

/// A bubble of the fishing game. Tapped, it bursts and leaves its picture in the water for the hook.
class BongBongController final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Sprite> ItemSprite;
    Sound AudioClip;
    bool holdsRightItem = false;

private:
    void onCreate() override { _animator = get<Animator>(); }
    void onColliderDown(const Pointer& pointer) override;

    Ref<Animator> _animator;
};

/// The water's surface, where a bubble that nobody tapped bursts.
class CheckBongBongTrenMatNuoc final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Node> EffNoBongBong; ///< Plays whenever it is shown.

private:
    void onTriggerEnter(Node& other) override;
};

/// A fish that swims round and round a path.
class FishGameCauCa final : public Component {
public:
    static void describe(Schema& schema);

    // For laying out a path.
    void AddPos() { ListPosLocalPath.push_back(node().localPosition()); }
    void ResetPos() { node().setLocalPosition(ListPosLocalPath.front()); }

    List<Vec3> ListPosLocalPath;

private:
    void onStart() override;
};

} // namespace lessons
