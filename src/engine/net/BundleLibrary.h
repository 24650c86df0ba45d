#pragma once

#include "engine/System.h"
#include "engine/net/BundleFetch.h"

namespace engine {

/// Loads levels and templates by the content server's manifest, "PLATFORM/manifest.json", which gives the version of
/// each bundle. They come through the download cache, so one is fetched again only when its version has changed.
/// Bundles are complete in themselves: a manifest cannot make one depend on another.
class BundleLibrary final : public System {
public:
    /// Work whose request is on its way from the moment it is made. Dropping it aborts it.
    class Job {
    public:
        virtual ~Job() = default;

        /// Takes it to its end. The job must outlive the routine.
        virtual Routine run() = 0;

        std::string error; ///< Why it failed, once it has run; empty otherwise.
        Template asset;    ///< What `loadAsset` found. Empty, and no error, when the bundle has no such template.
    };

    /// The content server's base address, ending in "/". A new one needs a new manifest.
    void setSource(std::string_view address);
    /// Fetches the manifest. There is no job when it is here already.
    std::unique_ptr<Job> initialise();

    // There is no job for a bundle that the manifest does not list. Letter case does not matter in its name.
    std::unique_ptr<Job> loadLevel(std::string_view bundle, std::string level, bool additive);
    std::unique_ptr<Job> loadAsset(std::string_view bundle, std::string name);

private:
    class ManifestJob;

    std::optional<BundleFetch> fetch(std::string_view bundle) const;

    std::string folder_;                         ///< The address of this platform's tree.
    std::optional<Table<std::string>> versions_; ///< By the bundle's path in that tree.
};

inline BundleLibrary& bundleLibrary() {
    return systemOf<BundleLibrary>();
}

} // namespace engine
