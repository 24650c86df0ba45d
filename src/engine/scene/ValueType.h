/*
 * Describes each C++ type of scene data by a constant record of a kind and function pointers that
 * work on `void*`. `valueType<T>` selects a `describeType` overload by a null pointer's type, and
 * the overload fills in the pointers that suit its kind. Containers lead on to their element's
 * description and records to their `Schema`, so nested data can be walked one step at a time.
 */
#pragma once

#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Component;
class Node;
class Picture;
class Schema;
class Sound;
class Template;

/// How to read, check and copy one C++ type of scene data without knowing it.
struct ValueType {
    enum class Kind {
        Bool,
        Int, ///< Enums too.
        Float,
        Text,
        Vec2,
        Vec3, ///< Two or three numbers.
        Color,
        Node,      ///< A `Handle`.
        Component, ///< A `Handle`.
        Picture,
        Sound,
        Template, ///< A node written in place, or the path of a packaged template.
        List,
        Table,
        Record,
    };

    // Decides which of the pointers below are set; the rest stay null.
    Kind kind;
    void (*copy)(void* to, const void* from) = nullptr; ///< Not for lists, tables and records: copy their parts.

    // Lists and tables.
    const ValueType& (*element)() = nullptr;
    int (*count)(const void* list) = nullptr;
    // Replaces the whole container, so earlier values are dropped and pointers taken from `at`
    // must be fetched again.
    void (*reset)(void* list, int count) = nullptr;
    void* (*at)(void* list, int index) = nullptr;
    // Null for lists. The key is returned by reference, so it can be written in place.
    std::string& (*keyAt)(void* table, int index) = nullptr;

    // Records.
    const Schema& (*schema)() = nullptr;

    // References to components.
    bool (*accepts)(const Component& component) = nullptr;
    // Null for a reference to a node, as is `accepts`.
    const std::type_info* wanted = nullptr;
};

// Declared ahead because the descriptions below take the addresses of both templates.
template <class T>
const Schema& schemaOf();
template <class T>
const ValueType& valueType();

namespace detail {

template <class T>
constexpr ValueType plainType(ValueType::Kind kind) {
    // The casts are unchecked: both pointers must point to a real `T`.
    return {.kind = kind,
            .copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};
}

template <class Container, class T>
constexpr ValueType containerType(ValueType::Kind kind) {
    // `element` holds the function, not its result. A record with a list of its own type can thus
    // be described without entering its `schemaOf` again while that is still running.
    return {.kind = kind,
            .element = &valueType<T>,
            .count = [](const void* list) { return static_cast<const Container*>(list)->count(); },
            .reset = [](void* list, int count) { *static_cast<Container*>(list) = Container(count); }};
}

template <class T>
constexpr ValueType describeType(T* /*tag*/) {
    using enum ValueType::Kind;
    // `using enum` brings in enumerators such as `Vec2` and `Color` that hide the types of the
    // same name, hence the `engine::` below.
    if constexpr (std::is_same_v<T, bool>) {
        return plainType<T>(Bool);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        // Enums share the kind of int, so one of another size, such as one based on
        // `std::uint8_t`, must not compile: code that goes by the kind would access the wrong
        // number of bytes.
        static_assert(sizeof(T) == sizeof(int));
        return plainType<T>(Int);
    } else if constexpr (std::is_same_v<T, float>) {
        return plainType<T>(Float);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return plainType<T>(Text);
    } else if constexpr (std::is_same_v<T, engine::Vec2>) {
        return plainType<T>(Vec2);
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        return plainType<T>(Vec3);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return plainType<T>(Color);
    } else if constexpr (std::is_same_v<T, engine::Picture>) {
        return plainType<T>(Picture);
    } else if constexpr (std::is_same_v<T, engine::Sound>) {
        return plainType<T>(Sound);
    } else if constexpr (std::is_same_v<T, engine::Template>) {
        return plainType<T>(Template);
    } else {
        // Any type not matched above counts as a record, and needs a static `describe` for
        // `schemaOf` to compile.
        return {.kind = Record, .schema = &schemaOf<T>};
    }
}

template <class T>
constexpr ValueType describeType(Ref<T>* /*tag*/) {
    // The reference is copied as a bare `Handle`, whatever `T` is; the component's type is checked
    // separately through `accepts`.
    ValueType type = plainType<Handle>(std::is_same_v<T, Node> ? ValueType::Kind::Node : ValueType::Kind::Component);
    if constexpr (!std::is_same_v<T, Node>) {
        // The dynamic cast also admits classes derived from `T`, and needs `T` to be complete
        // here.
        type.accepts = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        type.wanted = &typeid(T);
    }
    return type;
}

template <class T>
constexpr ValueType describeType(List<T>* /*tag*/) {
    ValueType type = containerType<List<T>, T>(ValueType::Kind::List);
    type.at = [](void* list, int index) -> void* { return &(*static_cast<List<T>*>(list))[index]; };
    return type;
}

template <class T>
constexpr ValueType describeType(Table<T>* /*tag*/) {
    ValueType type = containerType<Table<T>, T>(ValueType::Kind::Table);
    // Yields the entry's value alone, to match `element`, which describes `T` and not the pair.
    type.at = [](void* table, int index) -> void* { return &(*static_cast<Table<T>*>(table))[index].value; };
    type.keyAt = [](void* table, int index) -> std::string& { return (*static_cast<Table<T>*>(table))[index].key; };
    return type;
}

} // namespace detail

template <class T>
const ValueType& valueType() {
    // One constant per type, ready before any code runs, so a `Field` can keep its address.
    static constexpr ValueType type = detail::describeType(static_cast<T*>(nullptr));
    return type;
}

} // namespace engine
