/*
 * Finds scenes, templates, pictures and sounds in the open bundles and the packaged files. Scene
 * requests go through locateScene, which asks either one given source or the sources of
 * searchOrder in turn. The functions of `packaged` go through the Assets system to its packaged
 * source, whose reads end in packaged::read. They need a current World, which supplies the files
 * and the overrides.
 */
#include "engine/assets/Assets.h"

#include "engine/World.h"
#include "engine/assets/packaged.h"
#include "engine/scene/Scene.h"
#include "engine/scene/loading/SceneReader.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::string_view kResources = "Resources/";
const List<std::string> kPictureExtensions = {".png", ".jpg"};
const List<std::string> kSoundExtensions = {".ogg", ".mp3", ".wav"};

platform::Files& packagedFiles() {
    return *World::current().services().packaged;
}

class PackagedSource final : public AssetSource {
public:
    std::optional<std::string> read(const std::string& path) override { return packaged::read(path); }

    const List<std::string>& scenePaths() override {
        // Filled at first use. Without a "scenes.json" the list stays empty and is looked for
        // again on the next call. An entry may omit its extension, so "Animals" becomes
        // "Animals.json".
        if (scenePaths_.empty()) {
            for (const auto& entry : nlohmann::json::parse(read("scenes.json").value_or("[]"), nullptr, false)) {
                const std::string path = entry.is_string() ? entry.get<std::string>() : "";
                scenePaths_.push_back(path.ends_with(".json") ? path : path + ".json");
            }
        }
        return scenePaths_;
    }

private:
    List<std::string> scenePaths_;
};

/// Empty when there is none.
std::string findResource(std::string_view path, const List<std::string>& extensions) {
    // The order of the extensions decides: if both "star.png" and "star.jpg" exist, the .png is
    // taken.
    for (const std::string& extension : extensions) {
        if (std::string file = concat(kResources, path, extension); packagedFiles().exists(file)) {
            return file;
        }
    }
    // AssetSource returns an empty picture or sound for an empty path, without logging anything.
    return {};
}

// `load` is the AssetSource method to call for each file with a fitting extension, so pictures and
// sounds share this walk and still go through the source's cache.
template <class Media>
List<Media> allIn(std::string_view folder, const List<std::string>& extensions,
                  Media (AssetSource::*load)(const std::string&)) {
    List<Media> all;
    for (const std::string& file : packagedFiles().list(concat(kResources, folder))) {
        if (std::ranges::any_of(extensions, [&](const std::string& extension) { return file.ends_with(extension); })) {
            all.push_back((*systemOf<Assets>().packaged().*load)(file));
        }
    }
    return all;
}

} // namespace

Assets::Assets() : packaged_(std::make_shared<PackagedSource>()) {}

Template Assets::packagedTemplate(const std::string& path) {
    // A reference into templates_, so the assignment below fills the cache. An entry that is still
    // empty, because the file was missing, is read again on the next call.
    Template& cached = templates_[platform::confinedPath(path).value_or("")];
    if (!cached) {
        cached = packaged_->readTemplate(path);
    }
    return cached;
}

// The bundle at the end of openBundles is asked first and the packaged files last, so a bundle's
// scene hides a packaged one of the same name. With bundles A and B and `first` set to A, the
// order is A, B, A, packaged; the second A is reached only if the first lacked the scene.
std::vector<std::shared_ptr<AssetSource>> Assets::searchOrder(const std::shared_ptr<AssetSource>& first) const {
    std::vector<std::shared_ptr<AssetSource>> order(openBundles.rbegin(), openBundles.rend());
    if (first && first != packaged_) {
        order.insert(order.begin(), first);
    }
    order.push_back(packaged_);
    return order;
}

namespace {

/// The first source that has the scene, and its path there. Throws.
std::pair<std::shared_ptr<AssetSource>, std::string> locateScene(const std::vector<std::shared_ptr<AssetSource>>& order,
                                                                 const std::string& name) {
    for (const auto& source : order) {
        if (auto path = source->findScene(name)) {
            return {source, std::move(*path)};
        }
    }
    throw SceneError("there is no such scene");
}

} // namespace

std::unique_ptr<Scene> Assets::readScene(const std::string& name, const std::shared_ptr<AssetSource>& only,
                                         const std::shared_ptr<AssetSource>& first) const {
    // With `only` set, there is no falling back to other sources.
    const auto [source, path] = locateScene(only ? std::vector{only} : searchOrder(first), name);
    const auto json = source->read(path);
    if (!json) {
        throw SceneError(path + " is missing");
    }
    return engine::readScene(*json, path, source);
}

// Searches as readScene does, but hands back the text unparsed, together with its path and source.
// Throws when the scene is not found or cannot be read.
Assets::SceneFile Assets::findSceneFile(const std::string& name, const std::shared_ptr<AssetSource>& only,
                                        const std::shared_ptr<AssetSource>& first) const {
    auto [source, path] = locateScene(only ? std::vector{only} : searchOrder(first), name);
    auto text = source->readLater(path);
    if (!text) {
        throw SceneError(path + " is missing");
    }
    return {std::move(path), std::move(source), std::move(text)};
}

Template packaged::findTemplate(std::string_view path) {
    // "ui/button" becomes "Resources/ui/button.json".
    return systemOf<Assets>().packagedTemplate(concat(kResources, path, ".json"));
}

Picture packaged::picture(std::string_view path) {
    return systemOf<Assets>().packaged()->picture(findResource(path, kPictureExtensions));
}

Sound packaged::sound(std::string_view path) {
    return systemOf<Assets>().packaged()->sound(findResource(path, kSoundExtensions));
}

List<Sound> packaged::sounds(std::string_view folder) {
    return allIn(folder, kSoundExtensions, &AssetSource::sound);
}

List<Picture> packaged::pictures(std::string_view folder) {
    return allIn(folder, kPictureExtensions, &AssetSource::picture);
}

// An override with exactly this path replaces the packaged file, and is used even if there is no
// such file.
std::optional<std::string> packaged::read(std::string_view path) {
    const auto& overrides = World::current().settings().packagedOverrides;
    const auto replaced = overrides.find(path);
    return replaced != overrides.end() ? replaced->second : packagedFiles().read(path);
}

} // namespace engine
