#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene(std::string name, std::shared_ptr<AssetSource> source)
    : name_(std::move(name)), source_(std::move(source)) {
    root_.scene_ = this;
}

} // namespace engine
