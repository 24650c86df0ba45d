#pragma once

#include "engine/base/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/ValueType.h"

#include <bit>
#include <stdexcept>

namespace engine {

/// Within each phase of the lifecycle, components are called rank by rank, and in scene order within a rank.
enum class Rank { Engine, Service, Widget, Controller };

struct Field {
    /// Lets scenes give an enum by name: the names of its values from 0 up, separated by blanks.
    Field& choices(const char* blankSeparated) {
        choiceNames = blankSeparated;
        return *this;
    }
    /// The field within `object`, which is a `Component*` or a pointer to a record.
    void* in(void* object) const { return locate(object, member); }

    const char* name;
    bool isRequired;
    const ValueType* type;
    void* (*locate)(void* object, std::ptrdiff_t member);
    std::ptrdiff_t member;
    const char* choiceNames = nullptr;
};

struct Operation {
    const char* name;
    std::function<void(Component& target, std::string_view argument)> call;
};

/// What a component or a record declares in its static `describe`. A derived class calls its base's `describe` first.
///
/// A field is a bool, int, float, enum, std::string, Vec2, Vec3, Color, Picture, Sound or Template, a `Ref` to a node
/// or a component, a record with a `describe` of its own, or a `List` or `Table` of any of these.
class Schema {
public:
    template <class Owner, class T>
    Field& required(const char* name, T Owner::* member) {
        return add({name, true, &valueType<T>(), &locate<Owner, T>, std::bit_cast<std::ptrdiff_t>(member)});
    }
    template <class Owner, class T>
    Field& optional(const char* name, T Owner::* member) {
        return add({name, false, &valueType<T>(), &locate<Owner, T>, std::bit_cast<std::ptrdiff_t>(member)});
    }

    /// Lets buttons, animations, timers and the host call a method by name. It takes nothing, or one text, number or
    /// bool. A method that returns a routine is run on its component.
    template <class Owner, class Result, class... Argument>
    void operation(const char* name, Result (Owner::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        add({name, [method](Component& target, [[maybe_unused]] std::string_view text) {
                 auto& owner = static_cast<Owner&>(target);
                 if constexpr (std::is_same_v<Result, Routine>) {
                     target.run((owner.*method)(argument<std::remove_cvref_t<Argument>>(text)...));
                 } else {
                     (owner.*method)(argument<std::remove_cvref_t<Argument>>(text)...);
                 }
             }});
    }

    /// A condition that the scene must meet once all of it is read. It returns what is wrong, which refuses the scene,
    /// or nothing.
    template <class Owner>
    void rule(std::string (*check)(const Owner& component)) {
        rules_.emplace_back(
            [check](const Component& component) { return check(static_cast<const Owner&>(component)); });
    }

    /// The default is `Rank::Widget`.
    void rank(Rank rank) { rank_ = rank; }
    /// Refuses a scene that puts this component on a node without a component of that name beside it.
    void needs(const char* componentName) { needs_.push_back(componentName); }

    Rank rank() const { return rank_; }
    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Operation>& operations() const { return operations_; }
    const std::vector<const char*>& needs() const { return needs_; }
    const std::vector<std::function<std::string(const Component&)>>& rules() const { return rules_; }
    const Field* findField(std::string_view name) const;
    const Operation* findOperation(std::string_view name) const;

private:
    template <class Owner, class T>
    static void* locate(void* object, std::ptrdiff_t member) {
        using Stored = std::conditional_t<std::is_base_of_v<Component, Owner>, Component, Owner>;
        return &(static_cast<Owner*>(static_cast<Stored*>(object))->*std::bit_cast<T Owner::*>(member));
    }

    template <class T>
    static T argument(std::string_view text) {
        if constexpr (std::is_same_v<T, bool>) {
            return text == "true";
        } else if constexpr (std::is_same_v<T, int>) {
            return wholeNumber(text);
        } else if constexpr (std::is_same_v<T, float>) {
            return number(text);
        } else {
            return T(text);
        }
    }
    static int wholeNumber(std::string_view text);
    static float number(std::string_view text);

    /// A second declaration of a name replaces the first.
    Field& add(Field field);
    void add(Operation operation);

    std::vector<Field> fields_;
    std::vector<Operation> operations_;
    std::vector<const char*> needs_;
    std::vector<std::function<std::string(const Component&)>> rules_;
    Rank rank_ = Rank::Widget;
};

template <class T>
const Schema& schemaOf() {
    static const Schema schema = [] {
        Schema described;
        T::describe(described);
        return described;
    }();
    return schema;
}

} // namespace engine
