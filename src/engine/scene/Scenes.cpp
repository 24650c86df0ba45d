#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Decoding.h"
#include "engine/assets/LazyFile.h"
#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/loading/SceneReader.h"
#include "engine/time/Routines.h"
#include "engine/tween/Scheduler.h"

#include <algorithm>

namespace engine {

struct SceneLoad::State {
    enum class Stage { Asked, Parsing, Read, Open, Failed, Cancelled };

    std::string name;
    LoadOptions options;
    Stage stage = Stage::Asked;
    /// A load in the background has its file unpacked and parsed on another thread: for a lesson's scene that takes
    /// longer than a frame lasts.
    std::optional<InBackground<std::shared_ptr<const ParsedScene>>> parsing;
    std::shared_ptr<AssetSource> parsedFrom;
    std::unique_ptr<Scene> scene; ///< While it waits to be let in.
    bool hasWaited = false;       ///< Through the changes of a frame at least.

    bool isDone() const { return stage > Stage::Read; }
    void cancel() {
        if (!isDone()) {
            stage = Stage::Cancelled;
            parsing.reset();
            parsedFrom.reset();
            scene.reset();
        }
    }
};

float SceneLoad::progress() const {
    return isDone() ? 1 : state_->stage == State::Stage::Read ? kReadProgress : 0;
}

bool SceneLoad::isDone() const {
    return !state_ || state_->isDone();
}

bool SceneLoad::hasFailed() const {
    return state_ && state_->stage == State::Stage::Failed;
}

void SceneLoad::release() {
    if (state_) {
        state_->options.held = false;
    }
}

void SceneLoad::cancel() {
    if (state_) {
        state_->cancel();
    }
}

namespace {

bool pathEndsWith(const Node& node, std::string_view path) {
    if (!path.ends_with(node.name())) {
        return false;
    }
    path.remove_suffix(node.name().size());
    return path.empty() ||
           (path.ends_with('/') && node.parent() && pathEndsWith(*node.parent(), path.substr(0, path.size() - 1)));
}

template <class Wanted>
List<Ref<Node>> nodesWhere(const std::vector<Scene*>& open, Search search, Wanted wanted) {
    List<Ref<Node>> found;
    for (Scene* scene : open) {
        for (const Ref<Node>& node : scene->root().descendants(search)) {
            if (node.get() != &scene->root() && wanted(*node)) {
                found.push_back(node);
            }
        }
    }
    return found;
}

} // namespace

Scenes::Scenes() : survivors_(std::make_unique<Scene>("Survivors", nullptr)) {
    systemOf<Lifecycle>().refresh(survivors_->root());
    openEmptyScene();
}

void Scenes::openEmptyScene() {
    active_ = open_.emplace_back(std::make_unique<Scene>("", nullptr)).get();
    systemOf<Lifecycle>().refresh(active_->root());
}

SceneLoad Scenes::load(std::string_view name, LoadOptions options) {
    if (!options.additive) {
        std::ranges::for_each(loads_, &SceneLoad::State::cancel);
    }
    SceneLoad load;
    load.state_ = loads_.emplace_back(std::make_shared<SceneLoad::State>(std::string(name), std::move(options)));
    return load;
}

SceneLoad Scenes::loadByIndex(int index, LoadOptions options) {
    options.from = systemOf<Assets>().packaged();
    const auto& paths = options.from->scenePaths();
    return load(paths.hasIndex(index) ? paths[index] : concat("number ", index), options);
}

int Scenes::activeIndex() {
    const auto& packaged = systemOf<Assets>().packaged();
    if (active_->source() != packaged) {
        return -1;
    }
    const auto path = packaged->findScene(active_->name());
    return path ? packaged->scenePaths().indexOf(*path) : -1;
}

bool Scenes::exists(std::string_view name) {
    return std::ranges::any_of(systemOf<Assets>().searchOrder(active_->source()),
                               [name](const auto& source) { return source->findScene(name).has_value(); });
}

void Scenes::unload(std::string_view name) {
    unloads_.push_back(findScene(name));
}

Ref<Scene> Scenes::findScene(std::string_view name) const {
    const auto found = std::ranges::find(open_, name, &Scene::name);
    return found != open_.end() ? found->get() : nullptr;
}

std::vector<Scene*> Scenes::all() const {
    std::vector<Scene*> list;
    std::ranges::transform(open_, std::back_inserter(list), &std::unique_ptr<Scene>::get);
    list.push_back(survivors_.get());
    return list;
}

Ref<Node> Scenes::findNode(std::string_view name, Search search) const {
    const auto found = findNodes(name, search);
    return found.empty() ? Ref<Node>() : found[0];
}

List<Ref<Node>> Scenes::findNodes(std::string_view name, Search search) const {
    return nodesWhere(all(), search, [name](const Node& node) { return pathEndsWith(node, name); });
}

List<Ref<Node>> Scenes::findTagged(std::string_view tag) const {
    return nodesWhere(all(), Search::Visible, [tag](const Node& node) { return node.tag() == tag; });
}

void Scenes::applyHostChanges() {
    const auto isUrgent = [](const auto& load) {
        return !load->isDone() && !load->options.inBackground && !load->options.held;
    };
    if (std::ranges::any_of(loads_, isUrgent)) {
        applyChanges();
    }
}

void Scenes::applyChanges() {
    for (const Ref<Scene>& scene : std::exchange(unloads_, {})) {
        if (scene) {
            close(*scene);
        }
    }
    if (open_.empty()) {
        openEmptyScene();
    }
    // A scene parsed in the background is read only once those asked for before it have been, as the loads of the
    // frames were before they parsed on other threads: a short one that came in ahead of a long lesson's would be
    // closed as the lesson came in in place of the open scenes.
    bool isEarlierParsing = false;
    for (const auto& load : std::vector(loads_)) {
        using Stage = SceneLoad::State::Stage;
        if (load->stage == Stage::Asked && !load->options.inBackground) {
            hurryLoadsBefore(*load);
        }
        if (load->stage != Stage::Parsing || !isEarlierParsing) {
            advance(*load);
        }
        isEarlierParsing |= load->stage == Stage::Parsing;
    }
    std::erase_if(loads_, [](const auto& load) { return load->isDone(); });
    for (const auto& load : loads_) {
        load->hasWaited = true;
    }
}

void Scenes::hurryLoadsBefore(const SceneLoad::State& later) {
    for (const auto& load : std::vector(loads_)) {
        if (load.get() == &later) {
            return;
        }
        if (load->options.inBackground && !load->options.held && load->hasWaited && !load->isDone()) {
            advance(*load, true);
            advance(*load);
        }
    }
}

void Scenes::advance(SceneLoad::State& load, bool waitsForParse) {
    using Stage = SceneLoad::State::Stage;
    const auto refuse = [&](const std::exception& failure) {
        logError("cannot load scene \"", load.name, "\": ", failure.what());
        load.stage = Stage::Failed;
    };
    if (load.stage == Stage::Asked && load.options.inBackground) {
        try {
            auto file = systemOf<Assets>().findSceneFile(load.name, load.options.from, active_->source());
            load.parsedFrom = std::move(file.source);
            load.parsing.emplace([text = std::move(file.text), path = std::move(file.path)] {
                try {
                    return parseScene(text->whole(), path);
                } catch (const SceneError&) {
                    throw;
                } catch (const std::exception& failure) {
                    throw SceneError(concat(path, ": ", failure.what()));
                }
            });
            load.stage = Stage::Parsing;
        } catch (const std::exception& failure) {
            refuse(failure);
        }
        return;
    }
    if (load.stage == Stage::Parsing) {
        if (!waitsForParse && !load.parsing->isDone()) {
            return;
        }
        try {
            load.scene = readScene(load.parsing->take(), std::move(load.parsedFrom));
            load.stage = Stage::Read;
        } catch (const std::exception& failure) {
            refuse(failure);
        }
        load.parsing.reset();
        load.parsedFrom.reset();
        return;
    }
    if (load.stage == Stage::Asked) {
        try {
            load.scene = systemOf<Assets>().readScene(load.name, load.options.from, active_->source());
            load.stage = Stage::Read;
        } catch (const std::exception& failure) {
            refuse(failure);
        }
    }
    // A component that times what follows by a clip's length as the scene starts, or lays its node out by a picture's
    // size, would read none for a long clip or a picture whose measure is still being found on another thread: the
    // scene waits for them, frame by frame, behind whatever shows the load's progress.
    if (load.stage == Stage::Read && !load.options.held && load.scene->awaited().isKnown()) {
        load.stage = Stage::Open;
        letIn(load);
    }
}

void Scenes::letIn(SceneLoad::State& load) {
    Scene& scene = *open_.emplace_back(std::move(load.scene));
    if (!load.options.additive) {
        while (open_.front().get() != &scene) {
            close(*open_.front());
        }
        systemOf<Assets>().forgetTemplates();
        // The scene that is left may have used up all the timers and routines there can be.
        systemOf<Scheduler>().discardEnded();
        systemOf<Routines>().discardStopped();
    } else if (load.options.from && load.options.from != systemOf<Assets>().packaged()) {
        // Naming a bundle chooses its lesson as the running one, before any of its components looks anything up.
        active_ = &scene;
    }
    trace("scene", scene.name());
    systemOf<Lifecycle>().refresh(scene.root());
}

void Scenes::close(Scene& scene) {
    auto& lifecycle = systemOf<Lifecycle>();
    lifecycle.destroy(scene.root());
    scene.retire();
    const auto place = std::ranges::find(open_, &scene, &std::unique_ptr<Scene>::get);
    lifecycle.keepUntilFrameEnd(std::move(*place));
    open_.erase(place);
    if (active_ == &scene) {
        active_ = open_.empty() ? survivors_.get() : open_.front().get();
    }
}

void Scenes::closeAll() {
    while (!open_.empty()) {
        close(*open_.back());
    }
    systemOf<Lifecycle>().destroy(survivors_->root());
    systemOf<Lifecycle>().keepUntilFrameEnd(std::exchange(survivors_, std::make_unique<Scene>("", nullptr)));
    active_ = survivors_.get();
    std::ranges::for_each(std::exchange(loads_, {}), &SceneLoad::State::cancel);
}

} // namespace engine
