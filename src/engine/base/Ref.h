#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

/// Something that handles can point at and that callbacks can belong to. Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Says where this is, for the log.
    virtual std::string location() const { return {}; }
    bool isRetired() const { return retired_; }

protected:
    /// Empties every handle to this object. Its memory may outlast this, so that a running callback can return.
    void retire();

private:
    friend class Handle;

    std::uint32_t slot_ = 0; ///< Taken when the first handle is made.
    bool retired_ = false;
};

namespace detail {
struct Slot {
    Object* object;
    std::uint32_t generation;
};
extern Slot* slots; ///< Slot 0 is always empty.

[[noreturn]] void throwEmptyRef(const std::type_info& type);
} // namespace detail

/// The untyped half of `Ref`: an index and a generation.
class Handle {
public:
    Object* object() const {
        const detail::Slot& slot = detail::slots[slot_];
        return slot.generation == generation_ ? slot.object : nullptr;
    }
    explicit operator bool() const { return object() != nullptr; }
    /// Tells a handle whose target has gone from one that never had any.
    bool wasSet() const { return slot_ != 0; }
    void pointAt(Object* target);

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// A weak, checked handle. It tests as empty once its target is destroyed, and following an empty one throws.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { pointAt(target); }
    Ref(T& target) { pointAt(&target); }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Handle(other) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (target == nullptr) {
            detail::throwEmptyRef(typeid(T));
        }
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.object() == b.object(); }
};

} // namespace engine
