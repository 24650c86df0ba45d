#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An operation bound in a scene: what a button does, or what an animation calls.
struct Action {
    static void describe(Schema& schema);

    /// `self` is the target when the scene names none. A target that has been destroyed is skipped.
    void perform(Node& self) const;

    Ref<Node> target;
    std::string call;
    std::string with;
};

} // namespace engine
