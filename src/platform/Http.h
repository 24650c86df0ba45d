#pragma once

#include "platform/Bytes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// What is known of a request so far. It changes only inside `Http::poll`.
struct HttpResponse {
    enum class State { UnderWay, Succeeded, Failed };

    State state = State::UnderWay; ///< Success is a 2xx status with the whole body.
    int status = 0;                ///< 0 until the request ends, and if no server answered.
    float progress = 0;            ///< 0 to 1. Stays 0 until the end if the server announces no length.
    Bytes body;                    ///< Empty after a failure. The owner may move it out at any time.
    std::size_t receivedBytes = 0; ///< Of the body so far, those moved out included.
    /// An owner that moves the body out as it comes sets this: while `body` holds as much, the transfer waits.
    std::size_t mostHeldBytes = SIZE_MAX;
    /// An owner that knows how long a body may be sets this: one that announces more fails as soon as the server
    /// answers, and one that brings more is cut there, before more than this is held.
    std::size_t mostBodyBytes = SIZE_MAX;
    bool isTooLarge = false; ///< It failed for a body beyond a limit, which asking again would meet as well.
    std::string error;       ///< Why it failed.
};

/// One download into memory, unless its owner moves the body out as it comes. Destroying it aborts the download. It may
/// outlive its `Http`.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual HttpResponse& response() = 0;
};

class Http {
public:
    virtual ~Http() = default;

    /// Never fails at once: a bad address, or one that is not http or https, fails in a later `poll`.
    virtual std::unique_ptr<HttpRequest> get(std::string_view url) = 0;

    /// Moves all requests on without blocking. Call it once a frame; it costs nothing while there are none.
    virtual void poll() = 0;

    /// Those that wait for the network: not one that holds as much of its body as its owner allows.
    virtual int requestsUnderWay() const = 0;

    /// Sleeps until `poll` has work or the time is over, so that a simulated clock can stand still meanwhile.
    virtual void waitForActivity(double seconds) = 0;
};

struct HttpSettings {
    double stallSeconds = 30; ///< A request that receives nothing for this long, in real time, fails.
    /// A request that receives less than `leastBytesPerSecond` over any `slowSeconds` of real time fails as a stall
    /// does: a drip of a byte now and then would otherwise hold a lesson up for days.
    double slowSeconds = 60;
    std::size_t leastBytesPerSecond = 1024;
    std::size_t maxBodyBytes = std::size_t{512} << 20;
};

/// Follows redirects to http and https addresses only, and checks certificates. curl, and the many libraries that it
/// brings, would slow every start: they lie behind a module beside the program, "liblesson-http.so", that the first
/// request loads.
std::unique_ptr<Http> openHttp(const HttpSettings& settings = {});

/// A machine with no network: every request fails at the next `poll`.
std::unique_ptr<Http> silentHttp();

/// All that the module exports: a new client, which the caller owns.
extern "C" [[gnu::visibility("default")]] Http* moduleHttp(const HttpSettings* settings);

} // namespace platform
