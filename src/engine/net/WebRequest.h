#pragma once

#include "engine/time/Routine.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class HttpRequest;
}

namespace engine {

/// A GET of an http or https address into memory. It moves on between frames, also while game time is stopped, and a
/// simulated clock always finds it done in the next frame. Dropping it aborts it, so it ends with the routine or the
/// component that holds it.
///
///     WebRequest request(address);
///     co_await request.finished();
class WebRequest {
public:
    explicit WebRequest(std::string_view url);
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    bool isDone() const;
    /// The request must stay where it is during the wait.
    Wait finished() const;
    /// From 0 to 1. Stays 0 until the end when the server announces no length.
    float progress() const;

    /// Done, with a 2xx status and the whole body.
    bool succeeded() const;
    /// 0 until it is done, and when no server answered.
    int status() const;
    /// Why it failed; empty otherwise. Failures are not logged.
    const std::string& error() const;
    /// Empty unless it succeeded.
    std::string_view body() const;
    /// What has come of the body while it is under way. It may turn out to be an error page.
    std::string_view bodySoFar() const;
    /// The body without a copy. The request's own is empty afterwards.
    std::string takeBody();
    /// What has come of the body since the last call, for an owner that stores it as it comes, so that a large one is
    /// never whole in memory. It may turn out to be an error page.
    std::string takeArrived();
    /// For such an owner: the request waits while this much has come and not been taken, so that neither memory nor
    /// the time to store it grows within a frame.
    void holdAtMost(std::size_t bytes);
    /// The body may be this long at most: one that the server announces as longer fails at once, and one that comes
    /// longer fails when it passes the limit, so that no more of it is fetched or held.
    void limitTo(std::size_t bytes);
    /// It failed for a body beyond its limit, which asking again would meet as well.
    bool isTooLarge() const;

private:
    std::unique_ptr<platform::HttpRequest> request_;
};

} // namespace engine
