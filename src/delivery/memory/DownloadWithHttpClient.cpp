#include "delivery/memory/DownloadWithHttpClient.h"

#include "core/events/LearnEvent.h"

namespace lessons {
namespace {

constexpr float kCheckSeconds = 0.1F;

} // namespace

ENGINE_COMPONENT(DownloadWithHttpClient, "DownloadWithHttpClient");

Routine DownloadWithHttpClient::Download(std::string address, std::string_view /*fileName*/,
                                         std::string_view /*folder*/, Ref<ProgressBar> bar) {
    return fetch(this, std::move(address), bar);
}

Routine DownloadWithHttpClient::fetch(Ref<DownloadWithHttpClient> self, std::string address, Ref<ProgressBar> bar) {
    self->bar_ = bar;
    self->url = std::move(address);
    self->error.clear();
    self->request_.emplace(self->url);

    const auto hasRequest = [&self] { return self && self->request_; };
    while (hasRequest() && !self->request_->isDone()) {
        co_await waitSeconds(kCheckSeconds);
    }
    const BundleOpening opening{hasRequest() ? self->openResponse() : nullptr};
    if (opening.bundle) {
        co_await nextFrame();
        co_await nextFrame();
        dispatch(LearnEvent::EVENTITEMS, Payload::of(opening));
    }
}

std::shared_ptr<Bundle> DownloadWithHttpClient::openResponse() {
    std::shared_ptr<Bundle> bundle = request_->succeeded() ? Bundle::openBytes(url, request_->takeBody()) : nullptr;
    if (!bundle) {
        error = request_->succeeded() ? "it is not a bundle" : request_->error();
        logWarning("cannot download ", url, ": ", error);
    }
    request_.reset();
    return bundle;
}

void DownloadWithHttpClient::onFrame() {
    if (request_ && (!request_->isDone() || request_->succeeded())) {
        showPercent(bar_, request_->progress() * kWholeBar);
    }
}

} // namespace lessons
