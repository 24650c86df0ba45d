#pragma once

#include "engine/base/Ref.h"
#include "engine/events/Dispatcher.h"
#include "engine/time/Routine.h"
#include "engine/time/Steps.h"
#include "engine/tween/Tween.h"

#include <bit>
#include <string_view>

namespace engine {

class Node;
class Schema;
struct ComponentType;
struct Pointer;

/// A piece of behaviour on a node. Its timers, routines and listeners end with it, so `[this]` is always safe.
class Component : public Object {
public:
    /// Declares the fields that scenes set and the operations that are called by name.
    static void describe(Schema& /*schema*/) {}

    Node& node() const { return *node_; }
    /// Another component of the same node; empty when there is none.
    template <class T>
    Ref<T> get() const;
    const ComponentType& componentType() const { return *type_; }
    std::string location() const override;

    /// A disabled component gets no start, frame or pointer calls, but keeps its timers, routines and listeners.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on a visible node.
    bool isLive() const { return live_; }
    /// Removes this component at the end of the frame. Its node stays.
    void removeFromNode();

    Tween after(float seconds, std::function<void()> call) { return callAfter(this, seconds, std::move(call)); }
    Steps steps() { return Steps(this); }

    /// Calls a declared operation now, and tells whether there is one of that name.
    bool perform(std::string_view operation, std::string_view argument = {});
    void performAfter(std::string_view operation, float seconds);
    void performRepeatedly(std::string_view operation, float firstAfter, float interval);
    /// Without a name, cancels every call that was scheduled by name.
    void cancelPerform(std::string_view operation = {});
    bool willPerform(std::string_view operation) const;

    /// Runs up to its first wait at once. It stops when the node is hidden, and does not start on a hidden one.
    RunningRoutine run(Routine routine);
    void stopRoutines();

    /// Hears a numbered event. The same handler twice is one listener.
    template <class Self>
    void listen(int id, void (Self::*handler)(const Payload&)) {
        auto* self = static_cast<Self*>(this);
        systemOf<Dispatcher>().add(id, this, std::bit_cast<Dispatcher::Key>(handler),
                                   [self, handler](const Payload& payload) { (self->*handler)(payload); });
    }
    template <class Self>
    void stopListening(int id, void (Self::*handler)(const Payload&)) {
        systemOf<Dispatcher>().remove(id, this, std::bit_cast<Dispatcher::Key>(handler));
    }

    // The engine calls the rest. It finds out by itself which of them a class overrides.

    /// Once, when the node first becomes visible. Scene fields are set.
    virtual void onCreate() {}
    /// Once, after `onCreate` and before the first `onFrame`.
    virtual void onStart() {}
    /// Whenever the component becomes live, and stops being so.
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    /// Only after an `onCreate`. Handles to this node still work.
    virtual void onDestroy() {}

    // Pointer events go to the topmost graphic, and bubble to the first node above it that handles them.
    virtual void onPointerEnter(const Pointer&) {}
    virtual void onPointerExit(const Pointer&) {}
    virtual void onPointerDown(const Pointer&) {}
    virtual void onPointerUp(const Pointer&) {}
    virtual void onTap(const Pointer&) {}
    virtual void onDragBegin(const Pointer&) {}
    virtual void onDragMove(const Pointer&) {}
    /// On the node under the pointer, before the dragged node's `onDragEnd`.
    virtual void onPointerDrop(const Pointer&) {}
    virtual void onDragEnd(const Pointer&) {}

    // The second road: the pointer on this node's own collider.
    virtual void onColliderEnter(const Pointer&) {}
    virtual void onColliderExit(const Pointer&) {}
    virtual void onColliderDown(const Pointer&) {}
    /// Every frame while it is held.
    virtual void onColliderDrag(const Pointer&) {}
    virtual void onColliderUp(const Pointer&) {}

    // Physics, delivered after the step, to both sides.
    virtual void onTriggerEnter(Node& /*other*/) {}
    virtual void onTriggerStay(Node& /*other*/) {}
    virtual void onTriggerExit(Node& /*other*/) {}
    virtual void onCollisionEnter(Node& /*other*/) {}
    virtual void onCollisionExit(Node& /*other*/) {}

private:
    friend class Lifecycle;
    friend class Node;
    friend class TreeBuilder;

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool toldShown_ = false;
    bool dying_ = false;
    bool hasRoutines_ = false;
};

} // namespace engine
