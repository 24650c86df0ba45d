#pragma once

#include "core/ShuffleArray.h"
#include "effects/characters/RDMove.h"
#include "phonics/games/PanelGame.h"
#include "phonics/games/RoundGame.h"
#include "support/Playtest.h"

// How a child plays a round game, for the tests of every member.
namespace lessons::roundplay {

constexpr float kFrame = 0.04F;

inline float scaleOf(Playtest& child, std::string_view name) {
    return child.node(name).localScale().x;
}

/// The word's picture, of those in the play panel's `Targets`.
inline std::string targetOf(Playtest& child, const std::string& word) {
    return "Targets/Target" + std::to_string(ShuffleArray::findIdbyContent(word, child.find<RoundGame>().contents));
}

inline bool seesMascot(Playtest& child) {
    return static_cast<bool>(child.node("Play").findBelow<RDMove>());
}

inline float untilGrowing(Playtest& child, std::string_view name) {
    return child.until([&] { return child.node(name).isVisible() && scaleOf(child, name) > 0; });
}

inline void awaitGate(Playtest& child) {
    child.until([&] { return child.find<GameShell>().Gamelock; });
}

/// Plays a round with that many wrong taps; at `limit` the word is given up. Returns the word.
inline std::string playRound(Playtest& child, int misses = 0, int limit = 3) {
    awaitGate(child);
    const std::string word = child.find<GameShell>().currentName;
    child.until("sound " + word);
    for (int miss = 0; miss < misses; ++miss) {
        awaitGate(child);
        child.tapOtherThan(word);
    }
    if (misses < limit) {
        awaitGate(child);
        child.tap(word);
    }
    return word;
}

/// Misses the open round's word three times: the cross and its sound, a retry 2.5 s later, and the give-up. Returns
/// when the word was given up. In a game that says a wrongly tapped word, the first is heard at once.
inline float missThrice(Playtest& child, const std::string& word, Vec3 crossOffset, float toSound,
                        bool saysTapped = false) {
    const std::string wrong = child.tapOtherThan(word);
    const float missed = child.now();
    if (saysTapped) {
        EXPECT_NEAR(child.timeOf("sound " + wrong), missed, kFrame) << "the tapped item says its word";
    }
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(wrong).localPosition() + crossOffset);
    EXPECT_NEAR(child.until("sound no"), toSound, kFrame);
    awaitGate(child);
    EXPECT_NEAR(child.now() - missed, 2.5, kFrame);
    EXPECT_NEAR(child.timeOf("sound " + word), child.now(), kFrame) << "the word is said again";
    child.tapOtherThan(word);
    awaitGate(child);
    child.tapOtherThan(word);
    return child.now();
}

/// The finish of a game with every word found, from the start of its parade: each word is said as its item begins to
/// grow, 2 s apart, on the panel's places in the order they were asked; the host is told once, `report` seconds in,
/// and the replay button grows `button` seconds later.
inline void expectQuickParade(Playtest& child, const std::vector<std::string>& asked, float report, float button) {
    const float parade = child.now();
    const RoundGame& game = child.find<RoundGame>();
    const int words = static_cast<int>(asked.size());
    const float step = std::min(240.F, 1010.F / static_cast<float>(words)); // the theme's finish row
    for (int place = 0; place < words; ++place) {
        child.until("sound " + asked[place]);
        EXPECT_NEAR(child.now() - parade, 2 * place, kFrame) << "said as its item begins to grow";
        const int index = ShuffleArray::findIdbyContent(asked[place], game.contents);
        EXPECT_NEAR(game.finishItems[index]->localPosition().x, (place - (words - 1) / 2.F) * step, 0.01F);
    }
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - parade, report, kFrame);
    EXPECT_NEAR(untilGrowing(child, "replay"), button, kFrame);
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

/// After a game with words given up: only the won words are on the finish panel, nothing is cheered or reported, and
/// a replay reloads the scene on its play panel behind the wipe and the introduction.
inline void expectQuietEndAndReplay(Playtest& child, int won, std::string_view scene) {
    int shown = 0;
    for (const Ref<Node>& item : child.node("Won").children()) {
        shown += static_cast<int>(item->localScale().x);
    }
    EXPECT_EQ(shown, won);
    child.wait(30);
    EXPECT_FALSE(child.heard("win"));
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());

    child.tap("replay");
    child.until(concat("scene ", scene));
    EXPECT_FALSE(child.sees("start"));
    EXPECT_NEAR(child.until("sound intro"), 0, kFrame) << "a replay opens on the play panel at once";
}

/// Where each stands in the world.
inline List<Vec3> placesOf(const List<Ref<Node>>& nodes) {
    List<Vec3> places;
    for (const Ref<Node>& node : nodes) {
        places.push_back(node->position());
    }
    return places;
}

/// Taps the start button: the wipe sounds and the introduction begins at once. Gives the moment of the tap.
inline float tapStart(Playtest& child) {
    child.tap("start");
    EXPECT_TRUE(child.heard("whoosh"));
    EXPECT_TRUE(child.heard("intro"));
    return child.now();
}

inline float untilFinishPanel(Playtest& child) {
    return child.until([&] { return child.node("Finish").isVisible(); });
}

/// When a panel game's "replay" finish does what, in seconds from its start.
struct ReplayFinishTimes {
    float button; ///< The replay button has grown.
    float fireworks;
    float report; ///< The host is told, once.
};

/// A panel game's "replay" finish, waited for: the words asked are said 2 s apart from 2 s on, each word's end item
/// stands full size in the end slot of its round, and the replay button, the fireworks and one report come as timed.
inline void expectReplayFinish(Playtest& child, const PanelGame& game, const List<std::string>& words,
                               const std::vector<std::string>& asked, const List<Vec3>& ends, ReplayFinishTimes at) {
    untilFinishPanel(child);
    const float finish = child.now();
    EXPECT_EQ(child.textOf("Finish/Ribbon/Label"), "replay");
    untilGrowing(child, "replay");
    EXPECT_NEAR(child.now() - finish, at.button, kFrame);
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - finish, at.report, kFrame);
    EXPECT_NEAR(child.timeOf("sound firework") - finish, at.fireworks, kFrame);
    for (std::size_t k = 0; k < asked.size(); ++k) {
        EXPECT_NEAR(child.timeOf("sound " + asked[k]) - finish, 2 + 2 * static_cast<float>(k), kFrame);
        const Node& item = *game.aminalEndGames[ShuffleArray::findIdbyContent(asked[k], words)];
        EXPECT_EQ(item.position(), ends[static_cast<int>(k)]) << "round " << k << " comes back to end slot " << k;
        EXPECT_EQ(item.localScale().x, 1);
    }
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

} // namespace lessons::roundplay
