#pragma once

#include "engine/animation/Particles.h"
#include "support/Playtest.h"

#include <set>

namespace lessons {

/// How many nodes and components are alive in the open scenes, and how many different pictures they hold.
inline std::array<std::size_t, 3> census() {
    std::size_t nodes = 0;
    std::set<const PictureData*> pictures;
    for (Scene* scene : scenes().all()) {
        nodes += scene->root().descendants(Search::All).size();
    }
    for (const Ref<Image>& image : scenes().findAll<Image>(Search::All)) {
        if (!image->node().findAbove<Animated>()) { // A mascot swaps its faces all the time.
            pictures.insert(image->picture.data().get());
        }
    }
    for (const Ref<Particles>& particles : scenes().findAll<Particles>(Search::All)) {
        for (const Picture& picture : particles->pictures) {
            pictures.insert(picture.data().get());
        }
    }
    return {nodes, scenes().findAll<Component>(Search::All).size(), pictures.size()};
}

} // namespace lessons
