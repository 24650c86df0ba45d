#pragma once

#include "core/ShuffleArray.h"
#include "core/relays/ItemClick.h"
#include "engine/base/Text.h"
#include "support/Playtest.h"

namespace lessons::cardplay {

constexpr float kFrame = 0.04F;
/// Above it a card or a picture waits at the park point.
constexpr float kParkedAbove = 300;

inline bool isParked(const Node& item) {
    return item.localPosition().y > kParkedAbove;
}

/// The pictures that have left the park point.
inline List<Ref<ItemClick>> picturesOnStage(Playtest& child) {
    List<Ref<ItemClick>> pictures = child.node("Pictures").findAllBelow<ItemClick>();
    std::erase_if(pictures, [](const Ref<ItemClick>& picture) { return isParked(picture->node()); });
    return pictures;
}

inline int cardsOnStage(Playtest& child) {
    return static_cast<int>(
        std::ranges::count_if(child.node("Cards").children(), [](const Ref<Node>& card) { return !isParked(*card); }));
}

/// Waits for the first of the words to be said, and returns it.
inline std::string firstWord(Playtest& child, const List<std::string>& words) {
    child.until([&] { return !child.sounds().empty() && words.contains(child.sounds().back()); });
    return child.sounds().back();
}

/// Waits for the input to open and for one of the words to be said, and returns it.
inline std::string listen(Playtest& child, const List<std::string>& words) {
    child.awaitTurn();
    child.wait(1.9F);
    const std::size_t before = child.sounds().size();
    child.until([&] { return child.sounds().size() > before && words.contains(child.sounds().back()); });
    return child.sounds().back();
}

/// Starts the lesson and waits for its first turn, 4.5 s later. Returns when it started.
inline float startAndAwaitFirstTurn(Playtest& child) {
    child.tap("start");
    const float started = child.now();
    EXPECT_NEAR(child.awaitTurn(), 4.5, kFrame);
    return started;
}

/// The word asked in that turn. The word loop first says one `firstHeard` seconds after the start, at a later tick.
inline std::string wordOfTurn(Playtest& child, int turn, const List<std::string>& words, float started,
                              float firstHeard) {
    if (turn > 0) {
        return listen(child, words);
    }
    std::string word = firstWord(child, words);
    EXPECT_NEAR(child.now() - started, firstHeard, kFrame) << "the loop's first tick is silent";
    return word;
}

/// Taps the picture of that word, or any other, and returns it.
inline Node& pick(Playtest& child, const std::string& word, bool rightly) {
    for (const Ref<ItemClick>& picture : picturesOnStage(child)) {
        if ((picture->id == word) == rightly) {
            child.tap(picture->node());
            return picture->node();
        }
    }
    ADD_FAILURE() << "no such picture is on the stage";
    return child.node("Pictures");
}

inline Node& cardOf(Playtest& child, const std::string& word, const List<std::string>& words) {
    return child.node(concat("Card", ShuffleArray::findIdbyContent(word, words)));
}

inline bool showsCue(const Node& card) {
    return card.child(0).isShown() && card.child(2).isShown();
}

inline std::vector<int> litStars(Playtest& child) {
    std::vector<int> stars;
    for (const Ref<Node>& star : child.node("StarRow").children()) {
        if (star->get<Animator>()->state() != "none") {
            stars.push_back(star->siblingIndex());
        }
    }
    return stars;
}

/// A card lesson made for one test: its controller, its words, and further fields of its scene, one a line.
inline Playtest cardLesson(std::string_view controller, std::string_view words, std::string_view fields = "") {
    std::string scene = concat("- use: theme/phonics/card-lesson\n  controller: ", controller, "\n  title: ", words,
                               "\n  words: [", words, "]\n");
    for (const std::string& field : split(fields, '\n')) {
        if (!field.empty()) {
            scene += concat("  ", field, "\n");
        }
    }
    return Playtest::fixture(scene);
}

} // namespace lessons::cardplay
