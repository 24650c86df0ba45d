#pragma once

#include "engine/System.h"
#include "engine/scene/Scene.h"

namespace engine {

struct NodeDocument;

struct LoadOptions {
    bool additive = false; ///< Beside the open scenes, not in their place.
    /// Unpacked and parsed on another thread from the end of this frame, read into nodes at the end of the next, and
    /// let in at the end of the one after.
    bool inBackground = false;
    bool held = false; ///< Read, but not let in before `SceneLoad::release`.
    /// Look only in this bundle. Its scene becomes the active one, even beside others.
    std::shared_ptr<AssetSource> from;
};

/// A scene load that was asked for. Dropping the handle does not cancel it.
class SceneLoad {
public:
    /// What `progress` shows once the scene is read and only waits to be let in.
    static constexpr float kReadProgress = 0.9F;

    SceneLoad() = default;

    explicit operator bool() const { return state_ != nullptr; }
    float progress() const;
    /// Let in, failed or cancelled. An empty handle is done.
    bool isDone() const;
    /// The scene does not exist or was refused; the log says why.
    bool hasFailed() const;
    void release();
    void cancel();

private:
    friend class Scenes;
    struct State;

    std::shared_ptr<State> state_;
};

/// The open scenes. Loads and unloads happen at the end of a frame.
class Scenes final : public System {
public:
    Scenes();

    /// By name, or by its path without the extension. The running lesson's bundle is searched first, then the other
    /// open bundles and the packaged scenes. A scene that is missing or malformed is logged, and the open ones stay. A
    /// load in place of the open scenes cancels every load that was asked for before it. Scenes come in in the order
    /// that they were asked for, but for one that is held or waits for its clips, and one asked for in the background
    /// in the same frame as a synchronous one, which comes in first. A scene that names a long clip of a bundle is let
    /// in only once that clip's length is known, a frame later at least.
    SceneLoad load(std::string_view name, LoadOptions options = {});
    /// By its place in the list of packaged scenes.
    SceneLoad loadByIndex(int index, LoadOptions options = {});
    /// The active scene's place in that list, or -1.
    int activeIndex();
    bool exists(std::string_view name);
    /// A name that is not open does nothing.
    void unload(std::string_view name);

    /// The scene that was loaded last in place of the others, unless another was chosen.
    Scene& active() const { return *active_; }
    void setActive(Scene& scene) { active_ = &scene; }
    Ref<Scene> findScene(std::string_view name) const;
    /// In load order, and then the scene of the nodes that survive scene changes.
    std::vector<Scene*> all() const;
    Scene& survivors() const { return *survivors_; }

    /// These search every open scene, in scene order.
    template <class T>
    List<Ref<T>> findAll(Search search = Search::Visible) const {
        List<Ref<T>> matches;
        for (Scene* scene : all()) {
            const auto found = scene->root().findAllBelow<T>(search);
            matches.insert(matches.end(), found.begin(), found.end());
        }
        return matches;
    }
    template <class T>
    Ref<T> find(Search search = Search::Visible) const {
        const auto matches = findAll<T>(search);
        return matches.empty() ? Ref<T>() : matches[0];
    }
    /// By name, or by the end of its path: "Bubble/Label".
    Ref<Node> findNode(std::string_view name, Search search = Search::Visible) const;
    List<Ref<Node>> findNodes(std::string_view name, Search search = Search::Visible) const;
    List<Ref<Node>> findTagged(std::string_view tag) const;

    /// For the world.
    void applyChanges();
    /// What a host asked for between two frames happens before the scene that it leaves runs again.
    void applyHostChanges();
    void closeAll();

private:
    /// A load in the background waits for its parse only when it is told to.
    void advance(SceneLoad::State& load, bool waitsForParse = false);
    /// A load asked for in an earlier frame came in before a synchronous one asked for after it when the frame that
    /// asked for it read it: it comes in first still, its parse waited for if need be, or, coming in later in place of
    /// the open scenes, it would close the other.
    void hurryLoadsBefore(const SceneLoad::State& later);
    void letIn(SceneLoad::State& load);
    void close(Scene& scene);
    void openEmptyScene();

    std::vector<std::unique_ptr<Scene>> open_;
    std::unique_ptr<Scene> survivors_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<SceneLoad::State>> loads_;
    std::vector<Ref<Scene>> unloads_;
};

inline Scenes& scenes() {
    return systemOf<Scenes>();
}

} // namespace engine
