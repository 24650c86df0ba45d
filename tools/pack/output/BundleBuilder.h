#pragma once

#include "pack/scene/SceneCompiler.h"

namespace pack {

/// Gathers scenes and templates, with the media that they use, into a bundle.
class BundleBuilder {
public:
    /// Takes the `scenes` and `bundleTemplates` of an expanded file, or its `nodes` as one scene named `sceneName`.
    BundleBuilder(const Studio& studio, const Value& document, const std::string& sceneName);

    const FileSet& files() const { return files_; }
    Media bundle() const;

private:
    FileSet files_;
};

} // namespace pack
