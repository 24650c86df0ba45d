#pragma once

#include "core/Prelude.h"

// The small movements that popups, widgets and result boards have in common.
namespace lessons {

struct PopOptions {
    float delay = 0;           ///< Seconds before anything moves.
    float swellSeconds = 1.6F; ///< The length of the first tween.
    bool fromNothing = true;   ///< Otherwise it pops from the scale that it has.
    Vec3 swell{1.6F, 1.6F, 1.6F};
    float bounceSeconds = 0.6F;
    int bounces = 3;
};

/// Makes a bubble or a card spring from nothing: one tween swells it to 1.6 while a second bounces it to 1, three
/// times over. Returns the swell, for a step that follows it: `pop(card, {.delay = 5}).then(this, ...)`.
Tween pop(Ref<Node> node, PopOptions options = {});

/// Colours the label word by word if it carries a `readContentGame`, and tells whether it does.
bool readLabel(Ref<Label> label);
/// Sets the text, then `readLabel`.
bool showAndRead(Ref<Label> label, std::string text);

/// Moves `item` to where `place` is now. The two share a parent, or parents that coincide.
Tween moveOnto(Ref<Node> item, Ref<Node> place, float seconds);

/// Where items wait to come on stage: beyond the bottom right corner.
inline constexpr Vec3 kWings{900, -900};
/// Puts `item` at the local position `from` now, and moves it back to where it stood.
Tween flyIn(Ref<Node> item, Vec3 from, float seconds);

/// Moves `item` in the world along a curve from where it stands to `to`, drawn towards `nearFrom` as it sets out and
/// towards `nearTo` as it arrives, and turns it along its way. It ends turned as it arrived.
Tween rideCurve(Ref<Node> item, Vec3 nearFrom, Vec3 nearTo, Vec3 to, float seconds);

/// Sets at once the alpha that `tween::fade` would change.
void setAlpha(Ref<Node> node, float alpha);
/// Fades the node out in a blink and, `delay` seconds after the call, in again. Returns the fade-in, to be repeated.
Tween fadeInAfresh(Ref<Node> node, float delay, float seconds);

} // namespace lessons
