#pragma once

#include "engine/scene/Schema.h"

#include <memory>

namespace engine {

/// The calls that the engine makes only on components that override them.
enum class Hook : unsigned {
    FixedStep,
    Frame,
    LateFrame,
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    Tap,
    DragBegin,
    DragMove,
    PointerDrop,
    DragEnd,
    ColliderEnter,
    ColliderExit,
    ColliderDown,
    ColliderDrag,
    ColliderUp,
};

/// What the engine knows of a component class.
struct ComponentType {
    bool handles(Hook hook) const { return (hooks >> static_cast<unsigned>(hook) & 1U) != 0; }
    /// The first name it was registered under; its C++ name when it has none.
    std::string name() const;

    const std::type_info& cppType;
    std::unique_ptr<Component> (*create)(); ///< Safe on any thread, for a tool that only inspects the result.
    const Schema& (*schema)();
    unsigned hooks;
};

namespace detail {
template <class Signature>
void inheritedFromComponent(Signature Component::*);

// An override either is out of reach or has its own class in its type; both fail the requirement.
#define ENGINE_HOOK_BIT(hook)                                                                                          \
    (requires { inheritedFromComponent(&T::on##hook); } ? 0U : 1U << static_cast<unsigned>(Hook::hook))

template <class T>
constexpr unsigned overriddenHooks() {
    return ENGINE_HOOK_BIT(FixedStep) | ENGINE_HOOK_BIT(Frame) | ENGINE_HOOK_BIT(LateFrame) |
           ENGINE_HOOK_BIT(PointerEnter) | ENGINE_HOOK_BIT(PointerExit) | ENGINE_HOOK_BIT(PointerDown) |
           ENGINE_HOOK_BIT(PointerUp) | ENGINE_HOOK_BIT(Tap) | ENGINE_HOOK_BIT(DragBegin) | ENGINE_HOOK_BIT(DragMove) |
           ENGINE_HOOK_BIT(PointerDrop) | ENGINE_HOOK_BIT(DragEnd) | ENGINE_HOOK_BIT(ColliderEnter) |
           ENGINE_HOOK_BIT(ColliderExit) | ENGINE_HOOK_BIT(ColliderDown) | ENGINE_HOOK_BIT(ColliderDrag) |
           ENGINE_HOOK_BIT(ColliderUp);
}
#undef ENGINE_HOOK_BIT
} // namespace detail

template <class T>
const ComponentType& componentType() {
    static const ComponentType type{typeid(T),
                                    []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); },
                                    &schemaOf<T>, detail::overriddenHooks<T>()};
    return type;
}

/// The component classes that scenes can name.
class Registry {
public:
    /// Ends the program when the name is taken.
    static bool add(const char* name, const ComponentType& type);
    static const ComponentType* find(std::string_view name);
    static List<std::string> names();
};

/// A readable name for a C++ type, without its namespaces.
std::string plainName(const std::type_info& type);

} // namespace engine

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)

/// In the class's source file: lets scenes name it. A class may be registered under several names.
#define ENGINE_COMPONENT(Class, name)                                                                                  \
    [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __LINE__) =                                            \
        ::engine::Registry::add(name, ::engine::componentType<Class>())
