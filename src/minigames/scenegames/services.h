#pragma once

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Canvas.h"

/// What the games that are authored in their own scenes have in common.
namespace lessons::scenegames {

/// The places in the effect list of the scene's `SoundManagerHalk`.
enum class Effect {
    WrongColour,
    Tap,
    RightColour,
    PantherCall,
    GoatCall,
    ElephantCall,
    Fanfare,
    Applause,
    Press,
    Landing,
    Opening,
    WrongPick,
    RightPick,
    LevelChange,
    Right,
    Wrong,
};

void play(Effect effect);
/// Empty when the scene's list is too short.
Sound clipOf(Effect effect);
/// Once, on the music channel. An empty clip says nothing.
void say(const Sound& clip);

/// Gives the node's image that picture, at the picture's own size.
void showPicture(Node& node, const Picture& picture);
/// Replaces what `owner` does when the node's button is tapped.
void whenTapped(Node& button, Component& owner, std::function<void()> call);
void enableButton(Node& button, bool enabled);

/// Rocks the node by that angle and back, twice. A node that is still moving is left alone, so it never ends askew.
Tween wiggle(Node& node, float degrees, float swingSeconds);

/// Shows a dimming overlay and grows its child 0, with that picture, from nothing.
Tween popUp(Node& overlay, const Picture& picture, float seconds);
/// Shrinks that picture away and then hides the overlay.
Routine putAway(Ref<Node> overlay, float seconds);

Canvas& sceneCanvas();
/// A copy of the packaged "Lulo" or "Pimzo".
Skeleton& createMascot(std::string_view name, Node& parent);

/// Width over height. Below it a screen is narrower than the games were laid out for.
inline constexpr float kWideScreen = 1.777F;
/// On a narrow screen, keeps the canvas's width in view in place of its height.
void fitToScreen(Canvas& canvas, Vec2 screen = kScreenSize);

} // namespace lessons::scenegames
