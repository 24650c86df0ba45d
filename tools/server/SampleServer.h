#pragma once

#include "platform/Bytes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// An answer of the server. Tests change it to play a faulty network.
struct Reply {
    int status = 200;
    platform::Bytes body;
    std::string contentType = "application/octet-stream";
    std::string location; ///< Where a redirect points.

    std::optional<std::size_t> announcedLength; ///< More than the body has: the connection is cut after the body.
    std::size_t dripBytes = 0;                  ///< Sends the body in pieces of this size,
    double dripSeconds = 0;                     ///< pausing this long before each. A long pause is a stall.
    std::size_t chunkedRepeats = 0; ///< Sends the body this many times over in chunks, announcing no length.
};

/// Serves a folder on the loopback address, as the content server and the quiz web service would:
/// "/Api/J6_ServiceApp/ApiGetDataById?id=N" is answered from "Api/games/N.json". Ranges are supported.
class SampleServer {
public:
    /// Sees each request's path and query, and may change the reply. Runs on the server's threads, one call at a time.
    using Handler = std::function<void(const std::string& target, Reply& reply)>;

    /// Accepts connections from the moment it returns. Port 0 is any free one. Throws `platform::Error`.
    explicit SampleServer(std::string folder, int port = 0);
    ~SampleServer();

    int port() const;
    /// "http://127.0.0.1:PORT/"
    std::string url() const;

    /// The path and query of each request so far, in order of arrival.
    std::vector<std::string> requests() const;
    void clearRequests();

    void setHandler(Handler handler);

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace server
