#pragma once

#include "engine/assets/Picture.h"
#include "engine/assets/Sound.h"
#include "engine/base/List.h"
#include "engine/scene/Node.h"

namespace engine {

class AssetSource;

/// What a scene, or the copies of a template, waits for: the media that it names whose measure was still being found
/// on another thread when it was read. A long clip's length, which a lesson may time what follows by as it starts, and
/// the size of a picture whose frame header lies far into its file, which a node may lay itself out by as it is made.
/// Kept, so that a copy of a template made later finds them known too.
class Awaited {
public:
    /// Each is kept only while its measure is being found, and once.
    void keep(const Sound& clip);
    void keep(const Picture& picture);
    /// Whether each is known now, or known not to be had. Takes what the other threads have found; waits for nothing.
    bool isKnown();

private:
    List<Sound> clips_;
    List<Picture> pictures_;
};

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

    /// What it names, in its nodes and in the templates written inside it, and waits for before it is let in.
    Awaited& awaited() { return awaited_; }

    /// For `Scenes`: drops the calls that the scene owns.
    using Object::retire;

private:
    std::string name_;
    std::shared_ptr<AssetSource> source_;
    Awaited awaited_;
    Node root_{""};
};

} // namespace engine
