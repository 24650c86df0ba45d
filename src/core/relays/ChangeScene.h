#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Turns to a lesson's intro, play, replay or help panel when the command button of that name is tapped, and reloads
/// the lesson on "reset".
class ChangeScene final : public Component {
public:
    static void describe(Schema& schema);

    List<Ref<Node>> scenes; ///< The panels for "intro", "start", "replay" and "help".

private:
    void onCreate() override;
    void onCommand(const Payload& command);
};

} // namespace lessons
