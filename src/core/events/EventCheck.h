#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The question that a bus-driven lesson is asking, and the answer that the child tapped. Both outlive scenes.
class EventCheck final : public Component {
public:
    static inline RunVar<Ref<Node>> currentGame;   ///< The answer tapped last.
    static inline RunVar<std::string> CurrentName; ///< The node name of the right answer.
};

} // namespace lessons
