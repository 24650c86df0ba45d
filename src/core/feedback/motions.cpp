#include "core/feedback/motions.h"

#include "core/text/readContentGame.h"
#include "engine/ui/Canvas.h"

namespace lessons {

namespace {
constexpr float kFadeOutSeconds = 0.1F;
} // namespace

Tween pop(Ref<Node> node, PopOptions options) {
    if (options.fromNothing) {
        node->setLocalScale(0);
    }
    const Tween swell =
        tween::scale(node, options.swell, options.swellSeconds).ease(Ease::OutBack).after(options.delay);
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
    const Vec3 home = item->localPosition();
    item->setLocalPosition(from);
    return tween::moveRect(item, home, seconds);
}

void setAlpha(Ref<Node> node, float alpha) {
    if (const auto graphic = node->get<Graphic>()) {
        graphic->setAlpha(alpha);
    } else if (const auto group = node->get<CanvasGroup>()) {
        group->alpha = alpha;
    }
}

Tween fadeInAfresh(Ref<Node> node, float delay, float seconds) {
    tween::fade(node, 0, kFadeOutSeconds).ease(Ease::OutQuad);
    return tween::fade(node, 1, seconds).after(delay);
}

} // namespace lessons
