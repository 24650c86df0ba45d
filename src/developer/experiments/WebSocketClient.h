#pragma once

#include "core/Prelude.h"
#include "engine/net/SocketIo.h"

namespace lessons::developer {

/// Keeps a Socket.IO connection to the host's setting "socketServer", and writes what it hears to the debug log.
class WebSocketClient final : public Component {
private:
    void onStart() override;
    void onFrame() override { connection_.poll(); }
    void onDestroy() override { connection_.close(); }

    SocketIo connection_;
};

} // namespace lessons::developer
