/*
 * Wraps the platform's HTTP service so that each WebRequest owns one request and reads its state
 * from the response. The requests are started through one shared system, Network, which polls the
 * service at the start of a frame and while settling. A WebRequest itself never polls: its methods
 * report or take what the last poll left in the response.
 */
#include "engine/net/WebRequest.h"

#include "engine/World.h"
#include "platform/Services.h"

namespace engine {
namespace {

using State = platform::HttpResponse::State;

class Network final : public System {
public:
    std::unique_ptr<platform::HttpRequest> get(std::string_view url) { return http_->get(url); }

    void beginFrame() override { http_->poll(); }

    // Gives true only when no request is under way. Otherwise it sleeps for 5 milliseconds at most
    // and gives false, even if the last request ended meanwhile, so the caller has to ask again.
    bool settle() override {
        constexpr double kLongestWaitSeconds = 0.005;
        http_->poll();
        if (http_->requestsUnderWay() == 0) {
            return true;
        }
        http_->waitForActivity(kLongestWaitSeconds);
        return false;
    }

private:
    std::shared_ptr<platform::Http> http_ = World::current().services().http;
};

} // namespace

WebRequest::WebRequest(std::string_view url) : request_(systemOf<Network>().get(url)) {}
// These are defaulted here because the header only declares HttpRequest, which the unique_ptr must
// know in full to destroy.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::isDone() const {
    // Failure counts as done too; succeeded() tells the two apart.
    return request_->response().state != State::UnderWay;
}

Wait WebRequest::finished() const {
    return waitUntil([this] { return isDone(); });
}

float WebRequest::progress() const {
    return request_->response().progress;
}

bool WebRequest::succeeded() const {
    return request_->response().state == State::Succeeded;
}

int WebRequest::status() const {
    return request_->response().status;
}

const std::string& WebRequest::error() const {
    return request_->response().error;
}

std::string_view WebRequest::body() const {
    return succeeded() ? request_->response().body : std::string_view();
}

std::string_view WebRequest::bodySoFar() const {
    return request_->response().body;
}

void WebRequest::holdAtMost(std::size_t bytes) {
    request_->response().mostHeldBytes = bytes;
}

void WebRequest::limitTo(std::size_t bytes) {
    request_->response().mostBodyBytes = bytes;
}

bool WebRequest::isTooLarge() const {
    return request_->response().isTooLarge;
}

std::string WebRequest::takeArrived() {
    // Leaves an empty string behind, so the next call gives only newer bytes, and body()
    // afterwards lacks what was taken.
    return std::exchange(request_->response().body, {});
}

std::string WebRequest::takeBody() {
    // After a failure this gives nothing and leaves the response's text in place, where
    // bodySoFar() still shows it.
    return succeeded() ? std::exchange(request_->response().body, {}) : std::string();
}

} // namespace engine
