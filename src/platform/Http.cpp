/*
 * Puts off loading the HTTP module until the first `get`, then passes calls on to the client that
 * the module makes. Until then `poll` does nothing and no requests are counted.
 */
#include "platform/Http.h"

#include "platform/Module.h"

namespace platform {
namespace {

/// Stands for the module's client, which it loads when it is first asked for something to do.
class LoadedHttp final : public Http {
public:
    explicit LoadedHttp(const HttpSettings& settings) : settings_(settings) {}

    std::unique_ptr<HttpRequest> get(std::string_view url) override { return client().get(url); }

    void poll() override {
        if (client_) {
            client_->poll();
        }
    }

    int requestsUnderWay() const override { return client_ ? client_->requestsUnderWay() : 0; }

    void waitForActivity(double seconds) override {
        if (client_) {
            client_->waitForActivity(seconds);
        }
    }

private:
    Http& client() {
        if (!client_) {
            // Static, so that all instances share one lookup, while each makes its own client. An
            // initializer that throws leaves `entry` unset, and the next call tries again.
            static void* const entry = loadModuleEntry("liblesson-http.so", "moduleHttp", "the HTTP client");
            client_.reset(reinterpret_cast<decltype(&moduleHttp)>(entry)(&settings_));
        }
        return *client_;
    }

    HttpSettings settings_;
    std::unique_ptr<Http> client_;
};

} // namespace

std::unique_ptr<Http> openHttp(const HttpSettings& settings) {
    return std::make_unique<LoadedHttp>(settings);
}

} // namespace platform
