#pragma once

#include "core/events/EventManager.h"

namespace lessons {

/// Listens in on both buses, as a lesson's controller would. A numbered event is noted as its id and its text or its
/// node's name ("5 click"), a named event by its name.
class EventLog final : public Object {
public:
    /// Hears every numbered event, and the given named ones.
    explicit EventLog(const std::vector<std::string>& names = {}) {
        for (int id = 0; id < Dispatcher::kIds; ++id) {
            systemOf<Dispatcher>().add(id, this, {}, [this, id](const Payload& payload) {
                heard_.push_back(concat(id, " ", payload.node() ? payload.node()->name() : payload.text()));
            });
        }
        for (const std::string& name : names) {
            EventManager::StartListening(this, name, [this, name] { heard_.push_back(name); });
        }
    }

    /// What was heard since the last call.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

private:
    std::vector<std::string> heard_;
};

} // namespace lessons
