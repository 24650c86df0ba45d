#pragma once

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"

namespace lessons {

/// Plays that move on the node's animator and on its skeleton, whichever it has.
void showMove(Node& figure, std::string_view name);

/// Lets a lesson or a button play an animation of the skeleton on this node.
class CallBone final : public Component {
public:
    static void describe(Schema& schema);

    void Play(std::string_view staticGo) { skeleton_->play(staticGo); }

private:
    void onCreate() override { skeleton_ = get<Skeleton>(); }

    Ref<Skeleton> skeleton_;
};

/// Shrinks a figure on a screen that is wider than the one it was laid out for, and enlarges it on a squarer one.
class FixSizeSkeleton final : public Component {
public:
    static void describe(Schema& schema);
    static float factorFor(Vec2 screen);

    bool onFix = true;

private:
    void onCreate() override;
};

} // namespace lessons
