#pragma once

#include "support/Playtest.h"

#include <array>
#include <deque>

namespace engine {
void PrintTo(Vec3 point, std::ostream* out);
}

namespace lessons {

/// A fixture for widgets and effects: a few nodes on a canvas with an event bus, and a stopwatch to check them by.
class Stage {
public:
    /// `nodes` is a YAML list in flow style, without its brackets. In it, `@figure` stands for an animator with every
    /// state that widgets ask for, and `@ball` for that and a `Ball` which keeps still.
    explicit Stage(std::string_view nodes);

    Node& operator[](std::string_view name) const { return child.node(name); }
    template <class T>
    T& find() const {
        return child.find<T>();
    }

    /// Runs until so many seconds after the scene started, or after the last `restartClock`.
    void at(float seconds);
    void restartClock() { zero_ = child.now(); }

    Vec3 placeOf(std::string_view name) const { return child.node(name).localPosition(); }
    float scaleOf(std::string_view name) const { return child.node(name).localScale().x; }
    float alphaOf(std::string_view name) const { return child.get<Graphic>(name).color.a; }
    /// With its tags.
    const std::string& textOf(std::string_view name) const { return child.get<Label>(name).text(); }
    const std::string& stateOf(std::string_view name) const { return child.get<Animator>(name).state(); }
    /// The names of those children of the node that are shown, separated by blanks.
    std::string shownIn(std::string_view name) const;

    /// From now on: how often that name is triggered on the string bus.
    const int& countTriggers(std::string_view eventName);
    /// From now on: the texts, and the names of the nodes, that are sent with that id.
    const List<std::string>& record(int eventId);

    Playtest child;

private:
    float zero_;
    std::deque<int> counts_;
    std::deque<List<std::string>> records_;
};

/// A node's box on the screen, at its full size even while it is grown to nothing: left, right, bottom, top.
std::array<float, 4> screenBoxOf(const Node& node);
/// Whether the boxes of the two nodes on the screen share more than an edge.
bool overlapOnScreen(const Node& one, const Node& other);

/// What the right and the wrong mark of a board lesson cover among the sound buttons and the `others`, as "Mark/Right
/// covers Sounds/bgon", one a line; empty when they stand clear.
std::string whatTheMarksCover(const Playtest& child, std::initializer_list<std::string_view> others = {});

/// For positions, to within a hundredth of a unit.
testing::Matcher<Vec3> IsAt(float x, float y);

} // namespace lessons
