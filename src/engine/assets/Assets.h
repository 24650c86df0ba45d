#pragma once

#include "engine/System.h"
#include "engine/assets/Bundle.h"

namespace engine {

class Scene;

/// Where scenes come from: the packaged files and the bundles that are open.
class Assets final : public System {
public:
    Assets();

    const std::shared_ptr<AssetSource>& packaged() const { return packaged_; }
    /// Read once for each scene.
    Template packagedTemplate(const std::string& path);
    void forgetTemplates() { templates_.clear(); }

    /// `first`, if it is a bundle, then the open bundles from the newest, then the packaged files.
    std::vector<std::shared_ptr<AssetSource>> searchOrder(const std::shared_ptr<AssetSource>& first) const;
    /// From `only` if it is given, and otherwise from the first source that has it. Throws.
    std::unique_ptr<Scene> readScene(const std::string& name, const std::shared_ptr<AssetSource>& only,
                                     const std::shared_ptr<AssetSource>& first) const;

    /// A scene's file, found as `readScene` finds it, but whose text may be unpacked later, on another thread.
    struct SceneFile {
        std::string path;
        std::shared_ptr<AssetSource> source;
        std::shared_ptr<const LazyFile> text;
    };
    /// Throws as `readScene` does.
    SceneFile findSceneFile(const std::string& name, const std::shared_ptr<AssetSource>& only,
                            const std::shared_ptr<AssetSource>& first) const;

    std::vector<std::shared_ptr<Bundle>> openBundles; ///< Oldest first.

private:
    std::shared_ptr<AssetSource> packaged_;
    std::map<std::string, Template> templates_;
};

} // namespace engine
