/*
 * Builds the shared movements out of engine tweens. Most functions start their tweens at once and
 * return one of them, so that the caller can add easing, a delay or a next step.
 */
#include "core/feedback/motions.h"

#include "core/text/readContentGame.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace lessons {

namespace {
constexpr float kFadeOutSeconds = 0.1F;

// A cubic Bézier curve: at t = 0 only `from` counts, at t = 1 only `to`, and in between the two
// middle points pull the path towards them without lying on it.
Vec3 bezier(Vec3 from, Vec3 nearFrom, Vec3 nearTo, Vec3 to, float t) {
    const float u = 1 - t;
    return from * (u * u * u) + nearFrom * (3 * u * u * t) + nearTo * (3 * u * t * t) + to * (t * t * t);
}
} // namespace

Tween pop(Ref<Node> node, PopOptions options) {
    if (options.fromNothing) {
        node->setLocalScale(0);
    }
    const Tween swell =
        tween::scale(node, options.swell, options.swellSeconds).ease(Ease::OutBack).after(options.delay);
    // Runs against the swell on the same scale. By default it lasts 3 × 0.6 = 1.8 seconds and the
    // swell 1.6, so the bounce finishes last and leaves the node at 1. A step chained to the
    // returned swell therefore starts before the bounce is over.
    tween::scale(node, 1, options.bounceSeconds).ease(Ease::OutBack).after(options.delay).repeat(options.bounces);
    return swell;
}

bool readLabel(Ref<Label> label) {
    const auto reader = label->get<readContentGame>();
    if (reader) {
        reader->readContent();
    }
    return static_cast<bool>(reader);
}

bool showAndRead(Ref<Label> label, std::string text) {
    label->setText(std::move(text));
    return readLabel(label);
}

Tween moveOnto(Ref<Node> item, Ref<Node> place, float seconds) {
    return tween::moveRect(item, place->localPosition(), seconds);
}

Tween flyIn(Ref<Node> item, Vec3 from, float seconds) {
    // Read before the item is moved away, or the flight would end where it begins.
    const Vec3 home = item->localPosition();
    item->setLocalPosition(from);
    return tween::moveRect(item, home, seconds);
}

Tween rideCurve(Ref<Node> item, Vec3 nearFrom, Vec3 nearTo, Vec3 to, float seconds) {
    const Vec3 from = item->position();
    // Captures copies, because the tween goes on calling it after `rideCurve` has returned.
    const auto at = [=](float t) { return bezier(from, nearFrom, nearTo, to, t); };
    return tween::value(item, 0, 1, seconds, [item, at](float t) {
        // Takes the heading from two points close by on the curve, at 0.49 and 0.51 for t = 0.5.
        // The clamps keep them on the curve: at t = 0 they are 0 and 0.01, so there is still a
        // direction.
        const Vec3 ahead = at(std::min(1.0F, t + 0.01F)) - at(std::max(0.0F, t - 0.01F));
        item->setPosition(at(t));
        item->setLocalRotation({0, 0, std::atan2(ahead.y, ahead.x) / kRadiansPerDegree});
    });
}

void setAlpha(Ref<Node> node, float alpha) {
    // A graphic takes precedence over a canvas group. A node with neither is left as it is.
    if (const auto graphic = node->get<Graphic>()) {
        graphic->setAlpha(alpha);
    } else if (const auto group = node->get<CanvasGroup>()) {
        group->alpha = alpha;
    }
}

Tween fadeInAfresh(Ref<Node> node, float delay, float seconds) {
    tween::fade(node, 0, kFadeOutSeconds).ease(Ease::OutQuad);
    // The delay counts from the start of the fade-out, which takes 0.1 seconds; a shorter delay
    // makes the two overlap.
    return tween::fade(node, 1, seconds).after(delay);
}

} // namespace lessons
