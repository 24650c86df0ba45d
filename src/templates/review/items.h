#pragma once

#include "core/config.h"
#include "core/relays/ItemClick.h"

// Small things that all of the review game's item kinds do.
namespace lessons {

class ReviewGame;

namespace review {

inline const std::string& clickId(const Node& item) {
    return item.get<LearnTween::Click>()->id;
}
inline const std::string& itemClickId(const Node& item) {
    return item.get<ItemClick>()->id;
}

/// Far out of sight, in the world.
inline void park(Node& item) {
    item.setPosition(config::PosOut);
}
inline void parkEach(const List<Ref<Node>>& items) {
    for (const Ref<Node>& item : items) {
        park(*item);
    }
}

inline std::string firstWordOf(const std::string& sentence) {
    return sentence.substr(0, sentence.find(' '));
}

} // namespace review
} // namespace lessons
