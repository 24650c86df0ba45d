#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One connection that carries texts both ways. Destroying it sends what is still waiting, if it can, and closes it.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    /// Moves the connection on without blocking, and returns the messages that have come since the last call.
    virtual std::vector<std::string> poll() = 0;
    /// The message goes out in a later `poll`.
    virtual void send(std::string message) = 0;
    /// Why the connection has ended or never began; empty while it is open or on its way.
    virtual const std::string& ending() const = 0;
};

class WebSockets {
public:
    virtual ~WebSockets() = default;

    /// `url` begins with "ws://" or "wss://". Throws `Error` when not even an attempt can be made.
    virtual std::unique_ptr<WebSocket> connect(const std::string& url) = 0;
};

/// Loads "liblesson-sockets.so" for the first connection.
std::unique_ptr<WebSockets> openWebSockets();

/// A machine with no network.
std::unique_ptr<WebSockets> silentWebSockets();

/// What the module offers.
extern "C" [[gnu::visibility("default")]] WebSockets* moduleWebSockets();

} // namespace platform
