#pragma once

#include "engine/assets/Sound.h"
#include "engine/base/List.h"
#include "engine/scene/Node.h"

namespace engine {

class AssetSource;

/// A loaded scene. It owns its nodes, and the few delayed calls that must outlive their component.
class Scene final : public Object {
public:
    Scene(std::string name, std::shared_ptr<AssetSource> source);

    /// Without folders or extension.
    const std::string& name() const { return name_; }
    std::string location() const override { return "scene " + name_; }
    /// The nameless node above the scene's top nodes.
    Node& root() { return root_; }
    /// The bundle or the packaged files that it came from; none for the scene of survivors.
    const std::shared_ptr<AssetSource>& source() const { return source_; }

    /// The clips that it names, in its nodes and in the templates written inside it, whose length was still being
    /// found on another thread when it was read. It keeps them, so that a copy of such a template made later finds
    /// their length known too.
    List<Sound>& measuredClips() { return measuredClips_; }
    /// Whether the length of each of those clips is known now, or each is known not to decode. Takes what the other
    /// threads have found.
    bool knowsClipLengths();

    /// For `Scenes`: drops the calls that the scene owns.
    using Object::retire;

private:
    std::string name_;
    std::shared_ptr<AssetSource> source_;
    List<Sound> measuredClips_;
    Node root_{""};
};

} // namespace engine
