#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>

namespace playtest {

/// What a gesture aims at: a node's name or the end of its path, a node or its component, or a point of the screen in
/// pixels from the bottom left.
struct Target {
    Target(const char* name) : name(name) {}
    Target(std::string name) : name(std::move(name)) {}
    Target(std::string_view name) : name(name) {}
    Target(engine::Node& node) : name(node.path()), node(node) {}
    Target(const engine::Component& component) : Target(component.node()) {}
    template <class T>
    Target(const engine::Ref<T>& handle) : Target(*handle) {}
    Target(engine::Vec2 point) : name(engine::concat(point.x, ",", point.y)), point(point) {}
    Target(double x, double y) : Target(engine::Vec2{static_cast<float>(x), static_cast<float>(y)}) {}

    std::string name;
    std::optional<engine::Ref<engine::Node>> node;
    std::optional<engine::Vec2> point;
};

} // namespace playtest
