/*
 * Offers two clients: one loads the socket module at the first connection and hands each URL to
 * it, the other refuses every attempt.
 */
#include "platform/sockets/WebSockets.h"

#include "platform/Error.h"
#include "platform/Module.h"

namespace platform {
namespace {

class LoadedWebSockets final : public WebSockets {
    std::unique_ptr<WebSocket> connect(const std::string& url) override {
        // Set once and then shared by every later connect; if the load throws, it stays unset and
        // the next connect tries again.
        static void* const entry = loadModuleEntry("liblesson-sockets.so", "moduleWebSockets", "the socket client");
        return reinterpret_cast<decltype(&moduleWebSockets)>(entry)()->connect(url);
    }
};

class SilentWebSockets final : public WebSockets {
    std::unique_ptr<WebSocket> connect(const std::string&) override { throw Error("there is no network"); }
};

} // namespace

std::unique_ptr<WebSockets> openWebSockets() {
    return std::make_unique<LoadedWebSockets>();
}

std::unique_ptr<WebSockets> silentWebSockets() {
    return std::make_unique<SilentWebSockets>();
}

} // namespace platform
