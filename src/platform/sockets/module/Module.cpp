/*
 * Carries text messages over libwebsockets, with a context of its own for each connection.
 * Everything moves inside poll: it asks for a turn to write if there is cause, lets the library
 * serve its events and hands over the inbox. While serving, the library calls back into the same
 * object, which collects pieces into messages, sends one waiting message or records the ending.
 * Once an ending is recorded, poll no longer serves the context.
 */
#include "platform/sockets/WebSockets.h"

#include <libwebsockets.h>

#include <deque>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kLongestMessage = std::size_t{1} << 20;
constexpr int kWithoutWaiting = -1;
constexpr int kTurnsToSayGoodbye = 8;

class Connection final : public WebSocket {
public:
    explicit Connection(std::string url);
    ~Connection() override;

    std::vector<std::string> poll() override;
    void send(std::string message) override { outbox_.push_back(std::move(message)); }
    const std::string& ending() const override { return ending_; }

private:
    static int callback(lws* socket, lws_callback_reasons reason, void* user, void* data, std::size_t size);

    // False closes the connection.
    bool receive(std::string_view piece);
    bool writeNext();
    void end(std::string reason);

    // The empty entry marks the end of the list for the library.
    static constexpr lws_protocols kProtocols[] = {{.name = "text", .callback = &callback}, {}};

    lws_context* context_ = nullptr;
    // Set from the handshake until the ending; while it is null nothing is written, and messages
    // wait in the outbox.
    lws* open_ = nullptr;
    std::deque<std::string> outbox_;
    std::vector<std::string> inbox_;
    std::string arriving_;
    std::string ending_;
    bool leaving_ = false;
};

Connection::Connection(std::string url) {
    const bool isSecure = url.starts_with("wss://");
    lws_client_connect_info target{};
    const char* scheme = nullptr;
    const char* path = nullptr;
    // The parser cuts the text up in place and leaves address and path pointing into it, so it
    // works on this by-value copy, which lasts until the attempt is made.
    if ((!isSecure && !url.starts_with("ws://")) ||
        lws_parse_uri(url.data(), &scheme, &target.address, &target.port, &path) != 0) {
        end("that is not a socket's address");
        return;
    }

    lws_set_log_level(0, nullptr);
    lws_context_creation_info settings{};
    settings.port = CONTEXT_PORT_NO_LISTEN;
    settings.protocols = kProtocols;
    settings.gid = settings.uid = -1;
    // The callback finds its object through this pointer, so the connection must stay at the
    // address where it was built.
    settings.user = this;
    settings.options = isSecure ? LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT : 0;
    settings.fd_limit_per_thread = 8;
    settings.http_proxy_address = ""; // The environment's proxy would be used even for loopback.
    context_ = lws_create_context(&settings);

    // The path may come without its leading slash: "a" becomes "/a", and an empty one "/".
    const std::string wholePath = path[0] == '/' ? path : "/" + std::string(path);
    target.context = context_;
    target.host = target.address;
    target.path = wholePath.c_str();
    target.ssl_connection = isSecure ? LCCSCF_USE_SSL : 0;
    if (context_ == nullptr || lws_client_connect_via_info(&target) == nullptr) {
        end("no connection could be made");
    }
}

Connection::~Connection() {
    leaving_ = true;
    // With two messages waiting, two turns write them and a third finds the outbox empty and
    // closes. The limit keeps a stalled peer from holding up the destructor.
    for (int turn = 0; open_ != nullptr && turn < kTurnsToSayGoodbye; ++turn) {
        poll();
    }
    if (context_ != nullptr) {
        // Done while the members still exist, because closing a socket here can call back into
        // this object.
        lws_context_destroy(context_);
    }
}

std::vector<std::string> Connection::poll() {
    if (open_ != nullptr && (leaving_ || !outbox_.empty())) {
        lws_callback_on_writable(open_);
    }
    // This also keeps a null context from being served, since the constructor records an ending
    // whenever it leaves one.
    if (ending_.empty()) {
        lws_service(context_, kWithoutWaiting);
    }
    return std::exchange(inbox_, {});
}

int Connection::callback(lws* socket, lws_callback_reasons reason, void* /*user*/, void* data, std::size_t size) {
    const auto self = [socket] { return static_cast<Connection*>(lws_context_user(lws_get_context(socket))); };
    const auto* text = static_cast<const char*>(data);
    switch (reason) {
    case LWS_CALLBACK_CLIENT_ESTABLISHED:
        self()->open_ = socket;
        return 0;
    case LWS_CALLBACK_CLIENT_RECEIVE:
        return self()->receive({text, size}) ? 0 : -1;
    case LWS_CALLBACK_CLIENT_WRITEABLE:
        return self()->writeNext() ? 0 : -1;
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
        // An empty reason would leave the ending empty, and the connection would seem to be still
        // on its way.
        self()->end(text != nullptr && text[0] != '\0' ? text : "no connection could be made");
        return 0;
    case LWS_CALLBACK_CLIENT_CLOSED:
        self()->end("the connection was closed");
        return 0;
    default:
        return 0;
    }
}

bool Connection::receive(std::string_view piece) {
    if (open_ == nullptr || arriving_.size() + piece.size() > kLongestMessage) {
        end("a message was too long");
        return false;
    }
    arriving_ += piece;
    // A message may come in several pieces; only the last one moves the whole text to the inbox.
    if (lws_is_final_fragment(open_) != 0) {
        inbox_.push_back(std::exchange(arriving_, {}));
    }
    return true;
}

bool Connection::writeNext() {
    if (open_ == nullptr || outbox_.empty()) {
        // With nothing left to send, the connection stays open in normal use and is closed once
        // the destructor has begun.
        return !leaving_;
    }
    // The library writes the frame's header in front of the text.
    std::string frame = std::string(LWS_PRE, '\0') + outbox_.front();
    outbox_.pop_front();
    auto* text = reinterpret_cast<unsigned char*>(frame.data()) + LWS_PRE;
    return lws_write(open_, text, frame.size() - LWS_PRE, LWS_WRITE_TEXT) >= 0;
}

void Connection::end(std::string reason) {
    open_ = nullptr;
    // The first reason stays: the close that follows a message that was too long does not replace
    // it.
    if (ending_.empty()) {
        ending_ = std::move(reason);
    }
}

class Sockets final : public WebSockets {
    std::unique_ptr<WebSocket> connect(const std::string& url) override { return std::make_unique<Connection>(url); }
};

} // namespace

WebSockets* moduleWebSockets() {
    // Owned by the module, so a caller must not delete it.
    static Sockets sockets;
    return &sockets;
}

} // namespace platform
