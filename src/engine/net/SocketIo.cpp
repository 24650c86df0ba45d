/*
 * Speaks the client's side of the protocol over a socket that poll() drains once a frame. Packets
 * pass from takeTransportPacket(), which handles the handshake, pings and closing, to
 * takeMessage(), which turns the inner kinds into signals. Failures end in drop() and orderly
 * endings in close(), and both leave no socket. Signal handlers may call back into this object, so
 * the state is changed before a signal goes out and the socket is checked again after each packet.
 */
#include "engine/net/SocketIo.h"

#include "engine/World.h"
#include "engine/assets/jsonLimits.h"
#include "engine/time/Clock.h"
#include "platform/Error.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A transport packet begins with its kind. That of a message is followed by the message's own kind.
constexpr char kOpen = '0';
constexpr char kClose = '1';
constexpr char kPing = '2';
constexpr char kPong = '3';
constexpr char kMessage = '4';

constexpr char kConnect = '0';
constexpr char kDisconnect = '1';
constexpr char kEvent = '2';
constexpr char kRefusal = '4';

constexpr float kUsualSilenceSeconds = 45;
constexpr float kMillisecondsPerSecond = 1000;

std::string transportAddress(std::string_view address) {
    constexpr std::string_view kHttp = "http";
    const std::string base = address.starts_with(kHttp) ? concat("ws", address.substr(kHttp.size())) : concat(address);
    return base + "?EIO=4&transport=websocket";
}

/// What is malformed or too large gives a value that is neither a list nor a map.
nlohmann::json parseWithinLimits(std::string_view text) {
    // With false as its last argument, parse() returns a discarded value for malformed text and
    // does not throw.
    return excessOfJson(text) ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
}

float promisedSilence(std::string_view handshake) {
    try {
        const auto terms = parseWithinLimits(handshake);
        // An interval of 25000 and a timeout of 20000 give 45 seconds. A missing or mistyped term
        // throws and leads to the usual value.
        return (terms.at("pingInterval").get<float>() + terms.at("pingTimeout").get<float>()) / kMillisecondsPerSecond;
    } catch (const nlohmann::json::exception&) {
        return kUsualSilenceSeconds;
    }
}

/// `event` is a list that begins with the name, perhaps after the number of an acknowledgement.
std::optional<std::string> nameOf(std::string_view event) {
    // Turns 12["chat",1] into ["chat",1]. When the text is nothing but digits the search gives
    // npos, and min() cuts that down to the whole length.
    event.remove_prefix(std::min(event.find_first_not_of("0123456789"), event.size()));
    const auto list = parseWithinLimits(event);
    const bool isNamed = list.is_array() && !list.empty() && list[0].is_string();
    return isNamed ? std::optional(list[0].get<std::string>()) : std::nullopt;
}

} // namespace

// Defined here and not in the header, where WebSocket is only declared and a unique_ptr could not
// destroy it.
SocketIo::SocketIo() = default;
SocketIo::~SocketIo() = default;

void SocketIo::open(std::string address) {
    close();
    address_ = std::move(address);
    // The silence is counted from here, so a server that never answers is dropped as well.
    lastHeard_ = gameClock().realSeconds();
    longestSilence_ = kUsualSilenceSeconds;
    try {
        socket_ = World::current().services().webSockets->connect(transportAddress(address_));
    } catch (const platform::Error& failure) {
        drop(failure.what());
    }
}

void SocketIo::close() {
    if (socket_ && connected_) {
        socket_->send({kMessage, kDisconnect});
    }
    // The socket and the flag are cleared before the signal, so a handler may call open() at once,
    // and a nested close() does not emit again.
    socket_.reset();
    if (std::exchange(connected_, false)) {
        disconnected.emit();
    }
}

void SocketIo::poll() {
    if (!socket_) {
        return;
    }
    for (const std::string& packet : socket_->poll()) {
        lastHeard_ = gameClock().realSeconds();
        // A packet before this one may have closed the connection; the rest of the batch is then
        // skipped.
        if (socket_ && !packet.empty()) {
            takeTransportPacket(packet);
        }
    }
    // Looked at after the packets, so that what arrived before the ending is still handled.
    if (socket_ && !socket_->ending().empty()) {
        drop(socket_->ending());
    } else if (socket_ && gameClock().realSeconds() - lastHeard_ > longestSilence_) {
        drop("the server has fallen silent");
    }
}

void SocketIo::takeTransportPacket(std::string_view packet) {
    const std::string_view rest = packet.substr(1);
    if (packet[0] == kOpen) {
        longestSilence_ = promisedSilence(rest);
        socket_->send({kMessage, kConnect});
    } else if (packet[0] == kPing) {
        // A pong returns whatever the ping carried: "2probe" is answered with "3probe".
        socket_->send(concat(kPong, rest));
    } else if (packet[0] == kClose) {
        close();
    } else if (packet[0] == kMessage && !rest.empty()) {
        takeMessage(rest);
    }
}

void SocketIo::takeMessage(std::string_view message) {
    // A repeated connect message finds the flag set already and emits nothing.
    if (message[0] == kConnect && !std::exchange(connected_, true)) {
        connected.emit();
    } else if (message[0] == kDisconnect) {
        close();
    } else if (message[0] == kRefusal) {
        drop("the server refused it");
    } else if (message[0] == kEvent && connected_) {
        if (const auto name = nameOf(message.substr(1))) {
            eventReceived.emit(*name);
        }
    }
}

void SocketIo::drop(std::string reason) {
    logWarning("no connection to ", address_, ": ", reason);
    // With the socket gone first, close() sends no farewell and just emits the signal if there was
    // a connection.
    socket_.reset();
    close();
}

} // namespace engine
