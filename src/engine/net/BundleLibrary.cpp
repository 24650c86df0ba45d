/*
 * Finds bundles in a manifest of paths and versions, and hands out jobs that fetch one and then
 * load a level or pick a template from it. A ManifestJob has to succeed first, because fetch()
 * finds nothing while versions_ is empty. Making a job starts its request, and awaiting run()
 * carries it through and fills in error or asset. The manifest belongs to folder_, so a change of
 * source discards it.
 */
#include "engine/net/BundleLibrary.h"

#include "engine/Host.h"
#include "engine/assets/jsonLimits.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/Files.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Throws when it is malformed, or names a path that would leave its folder as part of an address.
Table<std::string> readManifest(std::string_view text) {
    if (const auto excess = excessOfJson(text)) {
        throw std::length_error(*excess);
    }
    Table<std::string> versions;
    // parse() throws on malformed text and get() on a version that is not a string, so the caller
    // gets either a whole table or an exception.
    for (const auto& [path, version] : nlohmann::json::parse(text).get<std::map<std::string, std::string>>()) {
        // The path is joined to the folder's address as it stands, so it must already be in its
        // tidy form. In an address a "?" or "#" would end the path early, as in "a?b", and a "%"
        // could spell a character that the check did not see.
        if (platform::confinedPath(path) != path || path.find_first_of("%?#") != std::string::npos) {
            throw std::runtime_error("it names a path outside its folder");
        }
        versions.push_back({path, version});
    }
    return versions;
}

class BundleJob : public BundleLibrary::Job {
public:
    BundleJob(BundleFetch fetch, std::string name) : name_(std::move(name)), fetch_(std::move(fetch)) {}

    Routine run() final {
        co_await fetch_.finished();
        // Set before take(), which may put a later failure in its place.
        error = fetch_.error();
        if (fetch_.bundle()) {
            co_await take(fetch_.bundle());
        }
    }

protected:
    virtual Routine take(std::shared_ptr<Bundle> bundle) = 0;

    std::string name_;

private:
    BundleFetch fetch_;
};

class LevelJob final : public BundleJob {
public:
    LevelJob(BundleFetch fetch, std::string level, bool additive)
        : BundleJob(std::move(fetch), std::move(level)), additive_(additive) {}

private:
    Routine take(std::shared_ptr<Bundle> bundle) override {
        const SceneLoad load = scenes().load(name_, {.additive = additive_, .inBackground = true, .from = bundle});
        // The reference to load stays good during the wait, since both live in this coroutine's
        // frame.
        co_await waitUntil([&load] { return load.isDone(); });
        if (load.hasFailed()) {
            error = concat("its level \"", name_, "\" cannot be opened");
        }
    }

    bool additive_;
};

class AssetJob final : public BundleJob {
public:
    using BundleJob::BundleJob;

private:
    Routine take(std::shared_ptr<Bundle> bundle) override {
        asset = bundle->findTemplate(name_);
        // Nothing here has to be waited for, but the co_return is what makes this function a
        // coroutine.
        co_return;
    }
};

} // namespace

class BundleLibrary::ManifestJob final : public Job {
public:
    // folder_ is a copy of the address at the start, and is declared before request_, which is
    // built from it.
    explicit ManifestJob(BundleLibrary& library)
        : library_(library), folder_(library.folder_), request_(folder_ + "manifest.json") {}

    Routine run() override {
        co_await request_.finished();
        error = request_.error();
        try {
            // If setSource() named another folder during the wait, this answer belongs to the old
            // one and is ignored.
            if (request_.succeeded() && library_.folder_ == folder_) {
                library_.versions_ = readManifest(request_.body());
            }
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        if (!error.empty()) {
            logWarning("there is no usable manifest in ", folder_, ": ", error);
        }
    }

private:
    BundleLibrary& library_;
    std::string folder_;
    WebRequest request_;
};

void BundleLibrary::setSource(std::string_view address) {
    // The platform's name is part of the comparison, and setting the same address again keeps the
    // manifest.
    if (std::string folder = concat(address, host::platformName(), "/"); folder != folder_) {
        folder_ = std::move(folder);
        versions_.reset();
    }
}

std::unique_ptr<BundleLibrary::Job> BundleLibrary::initialise() {
    return versions_ ? nullptr : std::make_unique<ManifestJob>(*this);
}

std::unique_ptr<BundleLibrary::Job> BundleLibrary::loadLevel(std::string_view bundle, std::string level,
                                                             bool additive) {
    auto started = fetch(bundle);
    return started ? std::make_unique<LevelJob>(std::move(*started), std::move(level), additive) : nullptr;
}

std::unique_ptr<BundleLibrary::Job> BundleLibrary::loadAsset(std::string_view bundle, std::string name) {
    auto started = fetch(bundle);
    return started ? std::make_unique<AssetJob>(std::move(*started), std::move(name)) : nullptr;
}

std::optional<BundleFetch> BundleLibrary::fetch(std::string_view bundle) const {
    if (versions_) {
        for (const auto& [path, version] : *versions_) {
            if (lowerCase(path) == lowerCase(bundle)) {
                // The address is built with the manifest's own spelling, since a server may tell
                // letter cases apart: asking for "Forest" when "forest" is listed fetches
                // "forest".
                return BundleFetch(folder_ + path, version);
            }
        }
    }
    return std::nullopt;
}

} // namespace engine
