#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

/// The live components of one class, for a system that would otherwise search the scenes every frame. A component adds
/// itself in `onShow`, and drops out by itself.
template <class T>
class LiveSet {
public:
    void add(T& component) {
        if (std::find(members_.begin(), members_.end(), Ref<T>(component)) == members_.end()) {
            members_.emplace_back(component);
        }
    }

    /// In the order they were added.
    std::vector<Ref<T>>& members() {
        std::erase_if(members_, [](const Ref<T>& member) { return !member || !member->isLive(); });
        return members_;
    }

private:
    std::vector<Ref<T>> members_;
};

} // namespace engine
