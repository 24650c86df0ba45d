#pragma once

#include "phonics/games/RoundGame.h"

// What the child touches in a round game. Both serve whichever game the scene holds.
namespace lessons::rounds {

/// An item to tap, named after its word. It swells under the pointer while the game waits for an answer.
class ClickMouse final : public Component {
public:
    static void describe(Schema& schema);

    Ref<AudioChannel> audio; ///< The item's own sound, silent until it is tapped.

private:
    void onCreate() override;
    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;
    void onTap(const Pointer& pointer) override;

    Vec3 beginVector; ///< Its authored scale.
};

/// What the start and replay buttons are bound to.
class EventClick final : public Component {
public:
    static void describe(Schema& schema);

    void startGame();
    void replayGame();
};

} // namespace lessons::rounds

/// Gives a round game's namespace its own names for the controls and for the record of a round, which all the games
/// share.
#define ROUND_GAME_NAMES()                                                                                             \
    using ClickMouse = ::lessons::rounds::ClickMouse;                                                                  \
    using EventClick = ::lessons::rounds::EventClick;                                                                  \
    using saveFinish = ::lessons::saveFinish
