#include "engine/scene/Scene.h"

#include "engine/assets/SoundData.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, std::shared_ptr<AssetSource> source)
    : name_(std::move(name)), source_(std::move(source)) {
    root_.scene_ = this;
}

bool Scene::knowsClipLengths() {
    return std::ranges::all_of(measuredClips_,
                               [](const Sound& clip) { return clip.data()->knownSeconds().has_value(); });
}

} // namespace engine
