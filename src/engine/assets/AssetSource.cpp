#include "engine/assets/AssetSource.h"

#include "engine/base/Log.h"
#include "engine/scene/loading/SceneReader.h"

namespace engine {
namespace {

template <class Media, class Cache>
Media findMedia(AssetSource& source, Cache& cache, const std::string& path) {
    if (path.empty()) {
        return {};
    }
    if (auto held = cache[path].lock()) {
        return Media(std::move(held));
    }
    auto bytes = source.read(path);
    if (!bytes) {
        cache.erase(path);
        logError("the file \"", path, "\" is missing");
        return {};
    }
    Media media = Media::fromBytes(stemOf(path), std::move(*bytes));
    cache[path] = media.data();
    return media;
}

} // namespace

std::optional<std::string> AssetSource::findScene(std::string_view name) {
    const std::string withExtension = concat(name, ".json");
    for (const std::string& path : scenePaths()) {
        if (path == name || path == withExtension || stemOf(path) == name) {
            return path;
        }
    }
    return std::nullopt;
}

Picture AssetSource::picture(const std::string& path) {
    return findMedia<Picture>(*this, pictures_, path);
}

Sound AssetSource::sound(const std::string& path) {
    return findMedia<Sound>(*this, sounds_, path);
}

Template AssetSource::readTemplate(const std::string& path) {
    const auto json = read(path);
    return json ? engine::readTemplate(*json, path, shared_from_this()) : Template();
}

std::string stemOf(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

} // namespace engine
