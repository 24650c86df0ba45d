#pragma once

#include "core/relays/ItemClick.h"
#include "support/Playtest.h"

// What a child sees of a two-tap lesson: the pictures on the table, the plate and the cards of the end shelf.
namespace lessons::twotap {

inline constexpr int kPlateOwnChildren = 2; ///< The dish and the "&".
inline constexpr int kSceneOwnChildren = 2; ///< The places of the two copies.

inline Node& pictureOf(const Playtest& child, std::string_view word) {
    for (const Ref<Node>& picture : child.node("Pictures").children()) {
        if (picture->get<ItemClick>()->id == word) {
            return *picture;
        }
    }
    throw std::runtime_error(concat("no picture of ", word));
}

/// A word of the table that is neither of these.
inline std::string otherThan(const Playtest& child, std::string_view first, std::string_view second) {
    for (const Ref<Node>& picture : child.node("Pictures").children()) {
        const std::string& word = picture->get<ItemClick>()->id;
        if (word != first && word != second) {
            return word;
        }
    }
    return {};
}

inline int copiesOnPlate(const Playtest& child) {
    return child.node("Plate").childCount() - kPlateOwnChildren;
}

/// The words of the copies in that turn's finish scene, in their order.
inline List<std::string> filed(const Playtest& child, int turn) {
    List<std::string> words;
    Node& scene = child.node(concat("Finish", turn));
    for (int copy = kSceneOwnChildren; copy < scene.childCount(); ++copy) {
        words.push_back(scene.child(copy).get<ItemClick>()->id);
    }
    return words;
}

} // namespace lessons::twotap
