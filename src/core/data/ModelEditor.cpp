/*
 * Runs the step display of a review game or level test, and supplies its templates, picture
 * choices and effect clips. `GameAction` switches the visible step, while `GlowScene` and
 * `GlowClear` handle the glows separately, so a change of step alone leaves the glows' own state
 * as it was. All of them work on the lists in `data`.
 */
#include "core/data/ModelEditor.h"

#include "core/BrigeTween.h"
#include "core/relays/ItemClick.h"
#include "effects/glows/glows.h"

namespace lessons::Model {

namespace {

// Gives null for an empty item or one with fewer than two children, so callers can pass any entry
// of `GameItems`.
Ref<Node> glowOf(Ref<Node> item) {
    return item && item->childCount() > 1 ? &item->child(1) : nullptr;
}

} // namespace

ENGINE_COMPONENT(Editor, "Model.Editor");

void Editor::describe(Schema& schema) {
    schema.rank(Rank::Service);
    schema.required("soundManager", &Editor::soundManager);
    schema.required("data", &Editor::data);
    schema.optional("Heart", &Editor::Heart);
    schema.optional("sub", &Editor::sub);
    schema.optional("soundControl", &Editor::soundControl);
    schema.optional("LineTip", &Editor::LineTip);
    schema.optional("isNone", &Editor::isNone);
}

Ref<Node> Editor::createPrefab(Ref<Node> parent, std::string_view name) {
    const Ref<Node> copy = BrigeTween::createPrefab(parent, name);
    // The copy can be null, and the caller gets that null back. The parking position is local, so
    // it is relative to `parent`.
    if (copy) {
        copy->setLocalScale(1);
        copy->setLocalPosition(outPos);
    }
    return copy;
}

Ref<Node> Editor::createPrefabSprite(std::string_view name) {
    return BrigeTween::createPrefab({}, name);
}

void Editor::GameAction(int CountStep) {
    for (int step = 0; step < data.nodeManage.count(); ++step) {
        // A number that matches no step hides them all: with three steps, `CountStep` 3 shows
        // nothing. A node listed in several steps ends up as the last of them sets it.
        data.nodeManage[step].BackGround->setShown(step == CountStep);
        for (const Ref<Node>& item : data.nodeManage[step].GameItems) {
            if (item) {
                item->setShown(step == CountStep);
            }
        }
    }
}

void Editor::GlowScene(int CountStep) {
    // A lesson without steps has nothing to glow. Otherwise `CountStep` must be a valid index.
    if (data.nodeManage.empty()) {
        return;
    }
    GlowClear();
    for (const Ref<Node>& item : data.nodeManage[CountStep].GameItems) {
        if (const Ref<Node> glow = glowOf(item)) {
            glow->show();
        }
    }
}

void Editor::GlowClear() {
    for (const NodeManage& step : data.nodeManage) {
        for (const Ref<Node>& item : step.GameItems) {
            // Only a second child that carries a `Glow` is hidden; any other keeps its state.
            if (const Ref<Node> glow = glowOf(item); glow && glow->get<Glow>()) {
                glow->hide();
            }
        }
    }
}

List<Ref<Node>> Editor::getItems(std::string_view wordFilter, bool icheck) const {
    List<Ref<Node>> matches;
    List<Ref<Node>> others;
    for (const Ref<Node>& image : data.images) {
        const std::string& id = icheck ? image->get<ItemClick>()->id : image->get<LearnTween::Click>()->id;
        (id == wordFilter && matches.empty() ? matches : others).push_back(image);
    }
    others = ShuffleArray::shuffleGameObject(others);
    // Needs one match and at least two other images. The match comes first, so a caller that wants
    // it hidden among the others must mix them itself.
    return {matches[0], others[0], others[1]};
}

Sound Editor::effectClip(std::string_view name) const {
    const auto entry = listSounds.find(name);
    return entry == listSounds.end() ? Sound() : data.clip.front().clipEffect[entry->second];
}

} // namespace lessons::Model
