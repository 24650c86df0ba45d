/*
 * Finds scenes by name and loads pictures, sounds and templates on top of the reads that a
 * concrete source supplies. Pictures and sounds share findMedia, whose cache holds weak pointers
 * and so keeps nothing alive by itself.
 */
#include "engine/assets/AssetSource.h"

#include "engine/assets/PictureData.h"
#include "engine/assets/SoundData.h"
#include "engine/base/Log.h"
#include "engine/scene/loading/SceneReader.h"

namespace engine {
namespace {

template <class Media, class Cache, class Read>
Media findMedia(AssetSource& source, Cache& cache, const std::string& path, const Read& read) {
    if (path.empty()) {
        return {};
    }
    // Looking up an unknown path adds an empty entry, which is erased again below if the read
    // fails.
    if (auto held = cache[path].lock()) {
        return Media(std::move(held));
    }
    auto file = read();
    if (!file) {
        cache.erase(path);
        if (!source.holds(path)) {
            logError("the file \"", path, "\" is missing");
        }
        return {};
    }
    using Data = std::remove_cvref_t<decltype(*std::declval<Media>().data())>;
    Media media(std::make_shared<Data>(stemOf(path), std::move(file)));
    cache[path] = media.data();
    return media;
}

} // namespace

std::optional<std::string> AssetSource::findScene(std::string_view name) {
    const std::string withExtension = concat(name, ".json");
    for (const std::string& path : scenePaths()) {
        // The first path that fits in any of the three ways wins, so "Animals" finds
        // "Scenes/Animals.json" by its stem.
        if (path == name || path == withExtension || stemOf(path) == name) {
            return path;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const LazyFile> AssetSource::readLater(const std::string& path) {
    std::optional<std::string> bytes = read(path);
    return bytes ? std::make_shared<const LazyFile>(std::move(*bytes)) : nullptr;
}

Picture AssetSource::picture(const std::string& path) {
    return findMedia<Picture>(*this, pictures_, path, [&] { return readLater(path); });
}

Sound AssetSource::sound(const std::string& path) {
    return findMedia<Sound>(*this, sounds_, path, [&] { return readLater(path); });
}

Template AssetSource::readTemplate(const std::string& path) {
    const auto json = read(path);
    // shared_from_this requires that a shared_ptr already owns the source.
    return json ? engine::readTemplate(*json, path, shared_from_this()) : Template();
}

std::string stemOf(std::string_view path) {
    // Without a slash, npos + 1 wraps round to 0 and the whole path is kept. Only the last
    // extension goes: "a/b.tar.gz" gives "b.tar".
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

} // namespace engine
