#pragma once

#include "engine/input/HitTest.h"
#include "playtest/Target.h"

namespace engine {
class Label;
}

namespace playtest {

/// Where a finger must go to reach a target, or why it cannot.
struct Aim {
    explicit operator bool() const { return obstacle.empty(); }

    engine::Vec2 point;
    engine::Ref<engine::Node> node;
    bool responds = false; ///< Something hears a press there.
    std::string obstacle;  ///< "is covered by Canvas/Popup".
};

/// The stage as a child sees it at this moment. It holds only until the next frame.
class Sight {
public:
    bool sees(engine::Node& node) const;
    std::vector<engine::Label*> labels() const;

    Aim aim(const Target& target) const;
    /// Whether a press at that point goes to the node.
    bool reaches(engine::Node& node, engine::Vec2 point) const;
    /// The node that would hear a press on the graphics at that point.
    engine::Ref<engine::Node> listenerAt(engine::Vec2 point) const;
    /// Every node that hears presses and can be reached, in scene order.
    std::vector<Aim> tappables() const;
    /// The middle of what the node shows, whatever covers it.
    engine::Vec2 middleOf(engine::Node& node) const;
    /// Every node on the stage that hears drops or has a collider, at its middle.
    std::vector<Aim> dropPlaces() const;
    /// The middle of every graphic on the stage.
    std::vector<engine::Vec2> landmarks() const;
    /// The paths of the words, and of what hears presses, that show within the box of screen pixels.
    std::vector<std::string> crowding(engine::Box box) const;

    /// The visible nodes that the target can mean.
    static engine::List<engine::Ref<engine::Node>> candidates(const Target& target);
    /// Why there are none.
    static std::string absence(const Target& target);

private:
    enum class Reach { Missed, Touched, Heard };

    Aim aimAtNode(engine::Node& node) const;
    Reach reachAt(engine::Node& node, engine::Vec2 point) const;

    engine::HitTest hits_;
};

} // namespace playtest
