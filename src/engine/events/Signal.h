#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Listeners that are called at once, in the order they were added, and dropped with their owners. A listener added
/// during an `emit` hears the next one; a listener removed during it hears no more.
template <class... Args>
class Signal {
public:
    /// `key` tells an owner's listeners apart, for `disconnect`.
    void connect(Ref<Object> owner, std::function<void(Args...)> call, const void* key = nullptr) {
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(call), key}));
    }

    /// Without a key, removes all of the owner's listeners.
    void disconnect(Ref<Object> owner, const void* key = nullptr) {
        for (const auto& listener : listeners_) {
            if (listener->owner == owner && (key == nullptr || listener->key == key)) {
                listener->owner = nullptr;
            }
        }
    }

    void emit(Args... args) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            if (const Object* owner = listener->owner.get()) {
                guarded(*owner, [&] { listener->call(args...); });
            }
        }
    }

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void(Args...)> call;
        const void* key;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace engine
