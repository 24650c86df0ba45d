/*
 * Shows or hides a node as a cue, and uses a timer to reverse it. autoHide and autoDestroy switch
 * their own node, so autoHide relies on its timer running while that node is hidden. SoundRead
 * switches a child instead.
 */
#include "effects/cues/flashes.h"

#include "core/config.h"

namespace lessons {

namespace {
constexpr float kFlashSeconds = config::CHANGE / 2;
constexpr float kBlinkSeconds = 0.2F;
} // namespace

ENGINE_COMPONENT(autoDestroy, "autoDestroy");

void autoDestroy::play() {
    node().show();
    after(kFlashSeconds, [this] { node().hide(); });
}

ENGINE_COMPONENT(autoHide, "autoHide");

void autoHide::describe(Schema& schema) {
    schema.optional("timeDelay", &autoHide::timeDelay);
}

void autoHide::onStart() {
    node().hide();
    after(timeDelay, [this] { node().show(); });
}

ENGINE_COMPONENT(SoundRead, "SoundRead");

void SoundRead::onStart() {
    // The first child must exist, here and in play.
    node().child(0).hide();
}

void SoundRead::play() {
    node().child(0).show();
    after(kBlinkSeconds, [this] { node().child(0).hide(); });
}

} // namespace lessons
