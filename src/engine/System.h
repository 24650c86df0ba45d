#pragma once

#include <memory>

namespace engine {

/// A service of the engine. Each world makes its own at first use and calls it at these moments of every frame.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// First in the frame: requests are polled and pointer events delivered.
    virtual void beginFrame() {}
    /// After `onFixedStep`. Not while game time is stopped.
    virtual void stepPhysics() {}
    /// After timers and tweens, before `onLateFrame`.
    virtual void animate() {}
    /// Just before drawing.
    virtual void layOut() {}
    /// Last in the frame, after destruction and scene changes.
    virtual void endFrame() {}

    /// A simulated clock stands still until this returns true, so that a run does not depend on the machine's speed.
    /// It may block for a few milliseconds, and must not call into any component.
    virtual bool settle() { return true; }
};

namespace detail {
int nextSystemIndex();
System& findSystem(int index, std::unique_ptr<System> (*make)());
} // namespace detail

/// The running world's system of that type.
template <class T>
T& systemOf() {
    static const int index = detail::nextSystemIndex();
    return static_cast<T&>(
        detail::findSystem(index, []() -> std::unique_ptr<System> { return std::make_unique<T>(); }));
}

} // namespace engine
