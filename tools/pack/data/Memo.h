#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace pack {

/// Computes the result for each key once, whichever thread asks first. A computation that throws is tried again.
template <class Result>
class Memo {
public:
    template <class Compute>
    const Result& get(const std::string& key, const Compute& compute) {
        Slot& slot = slotOf(key);
        const std::scoped_lock lock(slot.mutex);
        if (!slot.result) {
            slot.result.emplace(compute());
        }
        return *slot.result;
    }

private:
    struct Slot {
        std::mutex mutex;
        std::optional<Result> result;
    };

    Slot& slotOf(const std::string& key) {
        const std::scoped_lock lock(mutex_);
        return slots_[key];
    }

    std::mutex mutex_;
    std::map<std::string, Slot> slots_;
};

} // namespace pack
