#include "engine/assets/Bundle.h"

#include "engine/World.h"
#include "engine/assets/Assets.h"
#include "engine/assets/jsonLimits.h"
#include "engine/base/Log.h"
#include "engine/net/storage.h"
#include "platform/Archive.h"
#include "platform/Error.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

namespace engine {

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::openFile(const std::string& path) {
    for (const auto& bundle : systemOf<Assets>().openBundles) {
        if (bundle->name_ == path) {
            return bundle;
        }
    }
    const std::optional<std::string> relative = storage::relativePath(path);
    if (!relative) {
        return nullptr;
    }
    std::shared_ptr<Bundle> bundle = fromStorage(path, *relative);
    if (bundle) {
        bundle->isStored_ = true;
    }
    return bundle;
}

std::shared_ptr<Bundle> Bundle::openKept(std::string name, std::string_view relative) {
    return fromStorage(std::move(name), relative);
}

std::shared_ptr<Bundle> Bundle::fromStorage(std::string name, std::string_view relative) {
    const platform::Files& files = *World::current().services().storage;
    if (!files.exists(relative)) {
        return nullptr;
    }
    // A large bundle on the disk is read as its entries are, not whole.
    const std::optional<std::string> onDisk = files.diskPath(relative);
    return fromArchive(std::move(name), [&] {
        if (onDisk) {
            return platform::Archive::onDisk(*onDisk);
        }
        return platform::Archive(files.read(relative).value_or(""));
    });
}

std::shared_ptr<Bundle> Bundle::openBytes(std::string name, std::string bytes) {
    return fromArchive(std::move(name), [&bytes] { return platform::Archive(std::move(bytes)); });
}

std::shared_ptr<Bundle> Bundle::fromArchive(std::string name, const std::function<platform::Archive()>& openArchive) {
    std::shared_ptr<Bundle> bundle(new Bundle);
    bundle->name_ = std::move(name);
    try {
        bundle->archive_ = std::make_unique<platform::Archive>(openArchive());
        const std::string json = bundle->archive_->read("bundle.json", kMaxJsonBytes);
        if (const auto excess = excessOfJson(json)) {
            throw std::length_error("bundle.json: " + *excess);
        }
        const auto index = nlohmann::json::parse(json);
        for (const auto& path : index.at("scenes")) {
            bundle->scenePaths_.push_back(path.get<std::string>());
        }
        bundle->mainName_ = index.value("main", "");
        if (const auto templates = index.find("templates"); templates != index.end()) {
            for (const auto& [key, path] : templates->items()) {
                bundle->templatePaths_.push_back({key, path.get<std::string>()});
            }
        }
    } catch (const std::exception& failure) {
        logError("\"", bundle->name_, "\" is not a bundle: ", failure.what());
        return nullptr;
    }
    auto& open = systemOf<Assets>().openBundles;
    std::erase_if(open, [&](const auto& other) { return other->name_ == bundle->name_; });
    return open.emplace_back(std::move(bundle));
}

void Bundle::close() {
    const auto self = shared_from_this();
    std::erase(systemOf<Assets>().openBundles, self);
}

Template Bundle::findTemplate(std::string_view name) {
    const std::string* path = templatePaths_.find(name);
    return path != nullptr ? readTemplate(*path) : Template();
}

std::optional<std::string> Bundle::read(const std::string& path) {
    try {
        // A file of JSON is refused beyond its limit before it is unpacked.
        const std::size_t mostBytes = path.ends_with(".json") ? kMaxJsonBytes : SIZE_MAX;
        return archive_->contains(path) ? std::optional(archive_->read(path, mostBytes)) : std::nullopt;
    } catch (const platform::Error& failure) {
        logError("bundle \"", name_, "\": ", failure.what());
        return std::nullopt;
    }
}

} // namespace engine
