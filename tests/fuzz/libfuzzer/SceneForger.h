#pragma once

#include "engine/scene/Registry.h"
#include "fuzz/libfuzzer/mutation.h"

namespace fuzz {

/// Changes a scene by the components' own declarations, so that the reader accepts it however absurd it is.
class SceneForger {
public:
    SceneForger(Json& scene, Dice& dice) : scene_(scene), dice_(dice) {}

    /// Sets a field or a pose, or adds a component. False when the scene has no node.
    bool change();
    /// A scene with that component and all that it refers to.
    static Json sceneWith(const std::string& component, Dice& dice);

private:
    void listNodes(Json& holder, const char* key);
    void changeNode(Json& node);
    Json nodeWith(const std::string& component);
    Json fieldsOf(const engine::Schema& schema);
    Json valueOf(const engine::ValueType& type, const char* choices);
    Json number();
    /// The name of a node with a component that `accepts` likes: an old node or a new one. Null when there is none.
    Json reference(const std::function<bool(const engine::Component&)>& accepts);
    void aimCall(Json& action);

    Json& scene_;
    Dice& dice_;
    std::vector<Json*> nodes_;
    std::vector<std::pair<std::string, std::string>> components_; ///< Each with the name of its node first.
    Json newNodes_ = Json::array();
    int depth_ = 0;
};

} // namespace fuzz
