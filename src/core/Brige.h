#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Tells the host that the lesson has ended. The child sees nothing of it: what comes next is the host's choice.
class Brige final : public Component {
public:
    static void describe(Schema& schema);

    /// Sends `id`, as often as it is called.
    void Call();
    /// Sends any text, and returns the host's answer.
    std::string CallFinish(std::string_view text);

    std::string id = "game";
};

/// Calls the `Brige` on the node of `reporter` after that many seconds. Without one, the host hears nothing.
void tellHost(Component& reporter, float seconds);

} // namespace lessons
