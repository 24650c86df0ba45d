/*
 * Queues the host's named calls and hands them over one per frame, holding them back while a scene
 * is opening. A receiver is either the kept launcher or the first live component whose type offers
 * the operation. When there is none, a table may name a scene to open, and the call stays at the
 * head of the queue until that scene is in.
 */
#include "host/Switchboard.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace player {

using namespace engine;

namespace {

/// The packaged scene that holds the component with an operation.
struct Entry {
    std::string_view operation;
    std::string_view scene;
};

constexpr Entry kLauncher{"callGame", "Scenes/Player"};
constexpr Entry kEntries[] = {{"LoadGame", "Scenes/QuizPlayer"}};

bool offers(const ComponentType& type, std::string_view operation) {
    // The engine's own "play" and "pause" are not the host's business.
    return type.schema().rank() != Rank::Engine && type.schema().findOperation(operation) != nullptr;
}

// The first match wins, and the result is empty when no live component offers the operation.
Ref<Component> findLive(std::string_view operation) {
    for (const Ref<Component>& component : scenes().findAll<Component>()) {
        if (component->isLive() && offers(component->componentType(), operation)) {
            return component;
        }
    }
    return {};
}

} // namespace

Switchboard::Switchboard() {
    if (scenes().exists(kLauncher.scene)) {
        opening_ = scenes().load(kLauncher.scene);
    } else {
        logWarning("The packaged files lack the scene ", kLauncher.scene, ", so no lesson can be launched");
    }
}

void Switchboard::queue(std::string_view operation, std::string_view text) {
    calls_.push_back({std::string(operation), std::string(text)});
}

void Switchboard::advance() {
    if (opening_) {
        // A scene that has been let in starts in the coming frame, and hears calls from the one after.
        if (opening_.isDone()) {
            opening_ = {};
            keepLauncher();
        }
    } else if (!calls_.empty()) {
        deliverNext();
    }
}

// The first successful search fixes the type, which outlives the launcher itself. Later runs skip
// the search and only make the present launcher survive scene changes; if nothing was found, the
// next opened scene is searched again.
void Switchboard::keepLauncher() {
    if (launcherType_ == nullptr) {
        launcher_ = findLive(kLauncher.operation);
    }
    if (launcher_) {
        launcherType_ = &launcher_->componentType();
        launcher_->node().surviveSceneChanges();
    }
}

void Switchboard::deliverNext() {
    const Ref<Component> receiver = receiverOf(calls_.front().operation);
    const Entry* entry = std::ranges::find(kEntries, calls_.front().operation, &Entry::operation);
    // The flag allows one opening per call. "LoadGame" without a receiver opens its scene and
    // waits; if there is still no receiver afterwards, it falls through to the error instead of
    // loading the scene forever.
    if (!receiver && entry != std::end(kEntries) && !calls_.front().entryOpened) {
        calls_.front().entryOpened = true;
        opening_ = scenes().load(entry->scene);
        return;
    }

    // Taken off the queue before it runs, so the operation may queue further calls while its own
    // name and text stay alive in this local.
    const Call call = std::move(calls_.front());
    calls_.pop_front();
    if (receiver) {
        guarded(*receiver, [&] { receiver->perform(call.operation, call.text); });
    } else {
        logError("The host called \"", call.operation, "\", which nothing offers");
    }
}

Ref<Component> Switchboard::receiverOf(std::string_view operation) {
    if (launcherType_ == nullptr || !offers(*launcherType_, operation)) {
        return findLive(operation);
    }
    // Some loaders remove the launcher when their work is done.
    if (!launcher_) {
        // The new component has the remembered type, so it offers the same operations, and it must
        // be kept across scene changes like the first.
        launcher_ = Node::create("Launcher").add(*launcherType_);
        keepLauncher();
    }
    return launcher_;
}

} // namespace player
