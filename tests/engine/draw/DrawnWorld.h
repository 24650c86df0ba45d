#pragma once

#include "engine/World.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/Services.h"

#include <gmock/gmock.h>

namespace engine {

/// A world with an overlay canvas whose units are screen pixels from the middle of the stage.
class DrawnWorld : public testing::Test {
protected:
    /// With the silent services nothing is drawn, and every character is half an em wide.
    explicit DrawnWorld(platform::Services chosen = platform::silentServices()) : services(std::move(chosen)) {
        Canvas& overlay = canvas.add<Canvas>();
        overlay.height = kScreenSize.y;
        overlay.fit();
    }

    static Node& place(Node& parent, std::string name, Vec2 at = {}, Vec2 size = {100, 100}) {
        Node& node = Node::create(std::move(name), parent);
        node.setAnchoredPosition(at);
        node.setSize(size);
        return node;
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            world.runFrame();
        }
    }

    platform::Services services;
    World world{services, {}};
    Node& canvas = Node::create("Canvas");
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01F && std::abs(arg.y - y) < 0.01F;
}

} // namespace engine
