#include "engine/scene/Scene.h"

#include "engine/assets/PictureData.h"
#include "engine/assets/SoundData.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, std::shared_ptr<AssetSource> source)
    : name_(std::move(name)), source_(std::move(source)) {
    root_.scene_ = this;
}

void Awaited::keep(const Sound& clip) {
    if (clip && clip.data()->isBeingMeasured() && !clips_.contains(clip)) {
        clips_.push_back(clip);
    }
}

void Awaited::keep(const Picture& picture) {
    if (picture && picture.data()->isMeasuring() && !pictures_.contains(picture)) {
        pictures_.push_back(picture);
    }
}

bool Awaited::isKnown() {
    // A picture that turns out to have no frame header is given up, and is known then as one that is not had.
    return std::ranges::all_of(clips_, [](const Sound& clip) { return clip.data()->knownSeconds().has_value(); }) &&
           std::ranges::none_of(pictures_, [](const Picture& picture) { return picture.data()->isMeasuring(); });
}

} // namespace engine
