#pragma once

#include "support/Playtest.h"
#include "templates/review/ReviewGame.h"

// What the review game's tests share.
namespace lessons::reviewtest {

/// A game made of one of the theme's review templates. `more` holds further keys.
inline std::string gameOf(std::string_view theme, std::string_view more) {
    return concat("[{use: theme/review/", theme, ", title: Pets, words: [cat, dog, pig], ", more, "}]");
}

inline void start(Playtest& child) {
    child.tap("start");
    child.awaitTurn();
}

/// Runs until a question waits and its items have come to rest. Returns the seconds until it waited.
inline float awaitQuestion(Playtest& child) {
    const ReviewGame& game = child.find<ReviewGame>();
    const float seconds = child.until([&game] { return game.waitsForAnswer(); });
    child.awaitTurn();
    child.wait(0.6F);
    return seconds;
}

/// Taps the item that lies in the node of that word.
inline void choose(Playtest& child, const std::string& word, std::string_view kind = "Touch") {
    awaitQuestion(child);
    child.tap(concat(word, "/", kind));
}

/// Taps an item on the stage that does not belong to that word.
inline void miss(Playtest& child, const std::string& word, std::string_view kind = "Touch") {
    awaitQuestion(child);
    for (const Ref<Node>& holder : child.node("Items").children()) {
        if (holder->name() != word && child.tryTap(concat("Items/", holder->name(), "/", kind))) {
            return;
        }
    }
    FAIL() << "there is nothing to tap but " << word;
}

inline int timesFetched(Playtest& child, std::string_view file) {
    return static_cast<int>(
        std::ranges::count_if(child.requests(), [file](const std::string& path) { return path.ends_with(file); }));
}

/// The game is won with that many hearts left, and the host hears of it once.
inline void expectWin(Playtest& child, std::string_view hearts) {
    child.until("host IDFinish");
    child.wait(15);
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
    EXPECT_EQ(child.node("Hearts").child(0).get<Label>()->text(), hearts);
    EXPECT_TRUE(child.canTap("replay"));
}

} // namespace lessons::reviewtest
