#pragma once

#include "engine/assets/LazyFile.h"
#include "engine/assets/Picture.h"
#include "engine/assets/Sound.h"
#include "engine/base/List.h"
#include "engine/scene/Template.h"

#include <map>
#include <optional>

namespace engine {

/// A tree of files that scenes come from: a bundle, or the packaged files.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
public:
    virtual ~AssetSource() = default;

    /// Empty when there is no such file, or the path leads outside the tree.
    virtual std::optional<std::string> read(const std::string& path) = 0;
    /// Whether it has that file, though it may refuse to give it: a read that failed for such a file has logged why.
    /// By default it is not known, and a read that fails is taken for a missing file.
    virtual bool holds(const std::string& /*path*/) { return false; }
    /// The same for a picture or a clip, which may be read later, on another thread; by default it is read at once.
    virtual std::shared_ptr<const LazyFile> readLater(const std::string& path);
    /// The paths of its scenes, in order: "Scenes/Animals.json".
    virtual const List<std::string>& scenePaths() = 0;

    /// The path of the scene of that name, or of that path with or without its extension.
    std::optional<std::string> findScene(std::string_view name);

    /// The same path gives the same picture or clip while anything holds it. A missing one is logged and empty.
    Picture picture(const std::string& path);
    Sound sound(const std::string& path);
    /// Empty when there is no such file. Throws when it is malformed.
    Template readTemplate(const std::string& path);

private:
    std::map<std::string, std::weak_ptr<PictureData>> pictures_;
    std::map<std::string, std::weak_ptr<SoundData>> sounds_;
};

/// A file's name without folders or extension.
std::string stemOf(std::string_view path);

} // namespace engine
