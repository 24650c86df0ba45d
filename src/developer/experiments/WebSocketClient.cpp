/*
 * Opens a Socket.IO connection on start, polls it on every frame and closes it with the component.
 */
#include "developer/experiments/WebSocketClient.h"

#include "engine/Host.h"

namespace lessons::developer {

ENGINE_COMPONENT(WebSocketClient, "WebSocketClient");

void WebSocketClient::onStart() {
    // The handlers are connected before `open`, so that no early event is missed.
    connection_.connected.connect(this, [] { logDebug("Connected one"); });
    connection_.disconnected.connect(this, [] { logDebug("Disconnected"); });
    connection_.eventReceived.connect(this, [](const std::string& name) {
        if (name == "close") {
            logDebug("Event received");
        }
    });
    connection_.open(host::setting("socketServer", "http://127.0.0.1:3000") + "/socket.io/");
}

} // namespace lessons::developer
