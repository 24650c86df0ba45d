#pragma once

#include "pack/scene/SceneCompiler.h"

namespace pack {

/// A packaged scene, for the build list.
struct ListedScene {
    double order = 0;
    std::string path;

    auto operator<=>(const ListedScene&) const = default;
};

/// What one content file yields.
struct Product {
    FileSet files;            ///< By their path below the output folder.
    std::vector<Media> parts; ///< What its bundle holds, so that these can be made side by side.
    std::vector<ListedScene> scenes;
    std::string sampleLine;
    bool holdsStandIns = false; ///< Its files are loader scenes for ids that no sample may have taken.
};

} // namespace pack
