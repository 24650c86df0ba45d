#pragma once

#include "delivery/bundleSteps.h"
#include "engine/net/WebRequest.h"

namespace lessons {

/// What `LearnEvent::EVENTITEMS` carries when a bundle has arrived in memory.
struct BundleOpening {
    std::shared_ptr<Bundle> bundle;
};

/// Fetches a bundle straight into memory and announces it with a `BundleOpening`. Nothing is written to storage.
class DownloadWithHttpClient final : public Component {
public:
    /// The file name and the folder are not used. Any component may run the routine; it ends if this one does.
    Routine Download(std::string address, std::string_view fileName, std::string_view folder, Ref<ProgressBar> bar);

    std::string url;
    std::string error; ///< Why the last fetch announced nothing.

    /// The client's setting for where it may keep responses. It keeps none, so every start fetches afresh.
    static inline RunVar<std::string> cacheFolder;

private:
    static Routine fetch(Ref<DownloadWithHttpClient> self, std::string address, Ref<ProgressBar> bar);
    std::shared_ptr<Bundle> openResponse();

    void onFrame() override;
    void onDestroy() override { request_.reset(); }

    std::optional<WebRequest> request_;
    Ref<ProgressBar> bar_;
};

} // namespace lessons
