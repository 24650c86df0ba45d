#pragma once

// A lesson may stop game time or silence the player with buttons of its own, and the host may pause it as well.
// These keep the two apart, and keep both from reaching into the next lesson.
namespace lessons {

/// Stops all sound and game time until `endHostPause`.
void beginHostPause();
/// A lesson that its own button had paused before stays paused.
void endHostPause();

/// For a lesson that is left while its own button has stopped game time: the next lesson has no button that could end
/// this pause. A pause of the host's is left for the host to end.
void endOwnPause();

/// The host has called for something else. Ends the lesson's own pause and silence, and closes its bundles.
void leaveLesson();

} // namespace lessons
