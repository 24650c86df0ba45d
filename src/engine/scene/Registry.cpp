/*
 * Maps names to component types for lookup, and types back to the name they were first registered
 * under, which serves as their display name.
 */
#include "engine/scene/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <map>

namespace engine {
namespace {

struct Names {
    std::map<std::string, const ComponentType*, std::less<>> types;
    std::map<const ComponentType*, std::string> firstNames;
};

Names& registered() {
    // Built on first use, because registrations run while static objects of other source files are
    // initialized, in no fixed order between files.
    static Names names;
    return names;
}

} // namespace

std::string ComponentType::name() const {
    const auto found = registered().firstNames.find(this);
    return found != registered().firstNames.end() ? found->second : plainName(cppType);
}

bool Registry::add(const char* name, const ComponentType& type) {
    if (!registered().types.emplace(name, &type).second) {
        std::fprintf(stderr, "two components are registered as \"%s\"\n", name);
        std::abort();
    }
    // emplace leaves an existing entry alone, so later aliases can be looked up but do not change
    // name().
    registered().firstNames.emplace(&type, name);
    return true;
}

const ComponentType* Registry::find(std::string_view name) {
    const auto found = registered().types.find(name);
    return found != registered().types.end() ? found->second : nullptr;
}

List<std::string> Registry::names() {
    List<std::string> names;
    for (const auto& [name, type] : registered().types) {
        names.push_back(name);
    }
    return names;
}

std::string plainName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // Takes the part after the last colon, so "engine::Node" gives "Node". If demangling fails,
    // the raw type name is used.
    return split(full ? full.get() : type.name(), ':').back();
}

} // namespace engine
