/*
 * Runs the developer socket scene against a real libwebsockets server on loopback, in the test's
 * own thread. `until` drives both sides: in each frame it sleeps a little, lets the server handle
 * what is pending, and then checks its condition. What the server has to send waits in `outbox`,
 * and what it received collects in `heard`, so a test fills the one and compares the other. The
 * log lines show what the scene made of the exchange.
 */
#include "support/DebugLog.h"
#include "support/Playtest.h"

#include <libwebsockets.h>

#include <chrono>
#include <deque>
#include <thread>

namespace lessons {
namespace {

using testing::ElementsAre;

/// A Socket.IO server for one client, on loopback. It works only inside `serve`.
class SocketServer {
public:
    // The port stays 0 from the initializer, so the system picks a free one and `url` has to ask
    // for it afterwards.
    SocketServer() {
        lws_set_log_level(0, nullptr);
        lws_context_creation_info settings{};
        settings.iface = "127.0.0.1";
        settings.protocols = kProtocols;
        // With -1 the process keeps its group and user; a 0 left by the initializer would be a
        // real id.
        settings.gid = settings.uid = -1;
        settings.options = LWS_SERVER_OPTION_DISABLE_IPV6;
        // The static callback finds this object again through the context's user pointer, so the
        // server must stay at one address for as long as its context lives.
        settings.user = this;
        context_ = lws_create_context(&settings);
    }
    ~SocketServer() { lws_context_destroy(context_); }

    std::string url() const {
        return concat("http://127.0.0.1:", lws_get_vhost_listen_port(lws_get_vhost_by_name(context_, "default")));
    }
    bool hasClient() const { return client_ != nullptr; }

    // A frame may be written only from the writable callback, so this asks for one while something
    // waits. Each such callback sends one frame, so a queue of six needs several calls.
    void serve() {
        if (client_ != nullptr && !outbox.empty()) {
            lws_callback_on_writable(client_);
        }
        // A negative timeout handles what is pending and returns without waiting, which keeps the
        // scene's frames going.
        lws_service(context_, -1);
    }

    // The first frame is the Engine.IO open packet. Its two times are in milliseconds and together
    // allow 25 + 20 = 45 s of silence.
    std::deque<std::string> outbox{R"(0{"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":20000})"};
    std::vector<std::string> heard; ///< The path, the query's two parts, and then each packet.

private:
    static int callback(lws* socket, lws_callback_reasons reason, void* /*user*/, void* data, std::size_t size) {
        const auto self = [socket] { return static_cast<SocketServer*>(lws_context_user(lws_get_context(socket))); };
        if (reason == LWS_CALLBACK_ESTABLISHED) {
            self()->greet(socket);
        } else if (reason == LWS_CALLBACK_RECEIVE) {
            // "40" is a Socket.IO connect inside an Engine.IO message. The answer is queued here
            // and goes out on a later writable callback.
            if (self()->heard.emplace_back(static_cast<const char*>(data), size) == "40") {
                self()->outbox.emplace_back(R"(40{"sid":"b"})");
            }
        } else if (reason == LWS_CALLBACK_SERVER_WRITEABLE && !self()->outbox.empty()) {
            // lws_write puts the frame header into the LWS_PRE bytes before the text, so the
            // buffer must own that room and the length must leave it out.
            std::string frame = std::string(LWS_PRE, '\0') + self()->outbox.front();
            self()->outbox.pop_front();
            auto* text = reinterpret_cast<unsigned char*>(frame.data()) + LWS_PRE;
            lws_write(socket, text, frame.size() - LWS_PRE, LWS_WRITE_TEXT);
        } else if (reason == LWS_CALLBACK_CLOSED) {
            self()->client_ = nullptr;
        }
        // Zero keeps the connection open; another value would make the library close it.
        return 0;
    }

    void greet(lws* socket) {
        client_ = socket;
        char text[64] = "";
        lws_hdr_copy(socket, text, sizeof text, WSI_TOKEN_GET_URI);
        heard.emplace_back(text);
        for (int i = 0; lws_hdr_copy_fragment(socket, text, sizeof text, WSI_TOKEN_HTTP_URI_ARGS, i) > 0; ++i) {
            heard.emplace_back(text);
        }
    }

    // The empty entry ends the list. A client that names no subprotocol gets the first one.
    static constexpr lws_protocols kProtocols[] = {{.name = "text", .callback = &callback}, {}};

    lws_context* context_ = nullptr;
    lws* client_ = nullptr;
};

class SocketScene : public testing::Test {
protected:
    /// The simulated clock does not wait for sockets, so each frame takes a little real time.
    void until(const std::function<bool()>& condition) {
        child.until([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (server) {
                server->serve();
            }
            return condition();
        });
    }
    void untilLogged(std::string_view start) {
        // Only the last line counts, so a line that another one follows before the next check
        // would be missed.
        until([&] { return !log.lines.empty() && log.lines.back().starts_with(start); });
    }
    void connect() {
        child.call("Load", "Scenes/developer/Socket");
        untilLogged("Connected one");
    }

    // The order of these members matters: the scene's settings need the server's address and the
    // log, and on the way out the scene goes before both.
    std::optional<SocketServer> server{std::in_place};
    DebugLog log;
    Playtest child{log.options({.settings = {{"socketServer", server->url()}}})};
};

TEST_F(SocketScene, ConnectsAnswersPingsHearsItsEventAndLeavesWithItsScene) {
    connect();
    // A ping, an event of another name, a broken array, an array without a name and an empty
    // message come before the awaited event. Of these the ping alone is answered, with "3", and
    // none of them adds a log line.
    server->outbox = {"2", R"(42["other"])", "42[", "42[7]", "4", R"(42["close",{"why":1}])"};
    untilLogged("Event received");
    child.call("ComBackGame");
    until([&] { return !server->hasClient(); });
    EXPECT_THAT(server->heard, ElementsAre("/socket.io/", "EIO=4", "transport=websocket", "40", "3", "41"));
    EXPECT_THAT(log.lines, ElementsAre("Connected one", "Event received", "Disconnected"));
}

TEST_F(SocketScene, NoticesAServerThatSaysGoodbyeFallsSilentOrGoes) {
    // Copied before connecting, because serving takes the greeting out of the queue.
    const auto greeting = server->outbox;
    connect();
    server->outbox = {"41"};
    untilLogged("Disconnected");
    until([&] { return !server->hasClient(); });

    server->outbox = greeting;
    connect();
    // 46 s is just past the 45 s of silence that the greeting allows. This wait does not go
    // through `until`, so the server is not served meanwhile.
    child.wait(46);
    EXPECT_EQ(log.lines.back(), "Disconnected");
    until([&] { return !server->hasClient(); });

    server->outbox = greeting;
    connect();
    server.reset();
    untilLogged("Disconnected");
    // This loads the scene directly, since `connect` would wait for a connection that cannot come.
    child.call("Load", "Scenes/developer/Socket");
    untilLogged("no connection");
}

} // namespace
} // namespace lessons
