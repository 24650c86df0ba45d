#pragma once

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"

namespace lessons {

/// A claw on a cable that opens and is lowered onto an item, then closes and is raised again.
class LineCanvas final : public Component {
public:
    static void describe(Schema& schema);

    /// Opens, and after a pause calls `Move`.
    void Open();
    void Move();
    /// Closes, and after a pause calls `Back`.
    void OnClose();
    void Back();

    Ref<Node> line; ///< The cable.
    Ref<Node> tip;  ///< The head: a skeleton with the animations "open" and "close".
    Vec3 oldPosLine;
    Vec3 oldPosTip;
    List<Ref<Node>> checkPoint; ///< How far down the cable and the head go.

private:
    void onCreate() override;

    Ref<Skeleton> head_;
};

} // namespace lessons
