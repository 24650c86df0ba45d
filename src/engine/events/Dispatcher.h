#pragma once

#include "engine/System.h"
#include "engine/events/Payload.h"

#include <array>
#include <functional>

namespace engine {

/// The bus of numbered events. Dispatch is synchronous, in slot order, and may nest.
class Dispatcher final : public System {
public:
    static constexpr int kIds = 10;
    static constexpr int kSlotsPerId = 10;

    /// Tells one owner's callbacks apart; large enough for a pointer to a member function.
    using Key = std::array<std::uintptr_t, 2>;
    using Call = std::function<void(const Payload&)>;

    /// The same owner and key twice keep one slot. A full or unknown id is refused with an error.
    void add(int id, Ref<Object> owner, Key key, Call call);
    void remove(int id, Ref<Object> owner, Key key);
    void dispatch(int id, const Payload& payload);

private:
    struct Listener {
        Ref<Object> owner;
        Key key{};
        Call call;
        std::uint64_t added = 0;
    };

    std::array<std::array<Listener, kSlotsPerId>, kIds> listeners_;
    std::uint64_t additions_ = 0;
};

inline void dispatch(int id, const Payload& payload = {}) {
    systemOf<Dispatcher>().dispatch(id, payload);
}

} // namespace engine
