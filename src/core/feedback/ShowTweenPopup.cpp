/*
 * Plays the show of a right answer as a chain of tweens. `MoveToPos` brings the item to a fixed
 * spot, and the end of that move calls `showOff`, which announces the answer, pulses the item and
 * sends it on to its place.
 */
#include "core/feedback/ShowTweenPopup.h"

#include "core/feedback/motions.h"

namespace lessons {

namespace {
constexpr Vec3 kSpotlight{189, -157};
constexpr float kPauseSeconds = 1; ///< Before each of the two moves.
constexpr float kApproachSeconds = 0.3F;
constexpr float kLeaveSeconds = 0.6F;

constexpr float kPulseScale = 2;
constexpr float kPulseSeconds = 0.5F;
constexpr int kPulses = 3;
} // namespace

ENGINE_COMPONENT(ShowTweenPopup, "ShowTweenPopup");

void ShowTweenPopup::MoveToPos(int stt) {
    if (typeTween != 0) {
        return;
    }
    beginPos[stt]->show();
    tween::moveRect(beginPos[stt], kSpotlight, kApproachSeconds)
        .ease(Ease::OutQuad)
        .after(kPauseSeconds)
        .then(this, [this, stt] { showOff(stt); });
}

void ShowTweenPopup::showOff(int index) {
    const Ref<Node> item = beginPos[index];
    announce(index);
    tween::scale(item, kPulseScale, kPulseSeconds).ease(Ease::OutBack).repeat(kPulses);
    // This starts together with the pulses. Three pulses of 0.5 seconds last 1.5, but the item
    // sets off after 1, so the last pulse plays on the way.
    moveOnto(item, endPos[index], kLeaveSeconds).ease(Ease::OutQuad).after(kPauseSeconds).then(this, [item] {
        item->hide();
    });
}

} // namespace lessons
