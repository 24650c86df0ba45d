#pragma once

#include "engine/events/Signal.h"

#include <memory>
#include <string>

namespace platform {
class WebSocket;
}

namespace engine {

/// A Socket.IO client for the main namespace, over the WebSocket transport alone (Engine.IO 4). It connects only when
/// it is told to, and never again by itself. A connection that fails is logged as a warning.
class SocketIo {
public:
    SocketIo();
    ~SocketIo();

    /// `address` is like "http://127.0.0.1:3000/socket.io/".
    void open(std::string address);
    /// Tells the server, and emits `disconnected` if it was connected.
    void close();
    /// Call it once a frame. The signals are emitted inside.
    void poll();

    bool isConnected() const { return connected_; }

    Signal<> connected;
    Signal<> disconnected;
    Signal<const std::string&> eventReceived; ///< With the event's name.

private:
    void takeTransportPacket(std::string_view packet);
    void takeMessage(std::string_view message);
    void drop(std::string reason);

    std::string address_;
    std::unique_ptr<platform::WebSocket> socket_;
    bool connected_ = false;
    float lastHeard_ = 0;
    float longestSilence_ = 0; ///< In real seconds. The server promises a ping within this time.
};

} // namespace engine
