/*
 * Replaces the player's HTTP service with one whose requests all share a single response, so that
 * a test can hold a download at any progress and finish it when it likes.
 */
#pragma once

#include "platform/Services.h"
#include "playtest/Session.h"

namespace lessons {

/// A network whose one answer the test moves on by hand, while the simulated clock runs.
class SlowNetwork {
public:
    // The options keep a pointer to this object, so it has to outlive the player made with them.
    playtest::Options options() {
        return {
            .adjustServices = [this](platform::Services& services) { services.http = std::make_shared<Http>(*this); }};
    }

    void deliver(std::string body) {
        response = {.state = platform::HttpResponse::State::Succeeded, .progress = 1, .body = std::move(body)};
    }

    // Every open request refers to this object, so a change reaches them all at once.
    platform::HttpResponse response;
    int openRequests = 0;

private:
    struct Request final : platform::HttpRequest {
        explicit Request(SlowNetwork& owner) : network(owner) { ++network.openRequests; }
        ~Request() override { --network.openRequests; }
        platform::HttpResponse& response() override { return network.response; }

        SlowNetwork& network;
    };

    struct Http final : platform::Http {
        explicit Http(SlowNetwork& owner) : network(owner) {}
        std::unique_ptr<platform::HttpRequest> get(std::string_view /*url*/) override {
            return std::make_unique<Request>(network);
        }
        void poll() override {}
        // Never reports a request, and the wait below returns at once, so nothing holds up the
        // clock.
        int requestsUnderWay() const override { return 0; }
        void waitForActivity(double /*seconds*/) override {}

        SlowNetwork& network;
    };
};

} // namespace lessons
