#pragma once

#include "core/relays/ItemClick.h"
#include "support/Playtest.h"

// What a child hears and taps in a colour lesson.
namespace lessons::colours {

struct Thing {
    std::string word;
    std::string colour;
};

/// Reads "The apple is red." in the bubble.
inline Thing thingAsked(const Playtest& child) {
    const List<std::string> words = split(replaceAll(child.textOf("Speech"), ".", ""), ' ');
    return {words[1], words[3]};
}

inline void tapPaint(Playtest& child, std::string_view colour) {
    for (const Ref<Node>& paint : child.node("Paints").children()) {
        if (paint->get<ItemClick>()->id == colour) {
            child.tap(*paint);
            return;
        }
    }
}

/// The first paint of the tray that is not that colour.
inline std::string otherPaint(const Playtest& child, std::string_view colour) {
    for (const Ref<Node>& paint : child.node("Paints").children()) {
        if (paint->get<ItemClick>()->id != colour) {
            return paint->get<ItemClick>()->id;
        }
    }
    return {};
}

} // namespace lessons::colours
