/*
 * Opens the window in two steps, first moving it to the position noted at creation and then
 * scaling it up, and closes it without a tween.
 */
#include "templates/tests/moveVideo.h"

#include "core/BrigeTween.h"
#include "core/config.h"

namespace lessons {
namespace {

// Two such steps follow a wait of `config::Delay`, so opening takes twice `config::Delay` in all.
constexpr float kStepSeconds = config::Delay / 2;
constexpr Vec3 kClosedScale{0.01F, 0.01F, 0.01F};

} // namespace

ENGINE_COMPONENT(moveVideo, "moveVideo");

void moveVideo::describe(Schema& schema) {
    schema.optional("_Scale", &moveVideo::_Scale);
    schema.operation("change", &moveVideo::change);
    schema.operation("close", &moveVideo::close);
}

void moveVideo::onCreate() {
    _oldPos = node().anchoredPosition();
}

void moveVideo::change() {
    after(config::Delay, [this] {
        BrigeTween::moveRect(node(), _oldPos, kStepSeconds).then(this, [this] {
            BrigeTween::scale(node(), _Scale, kStepSeconds);
        });
    });
}

void moveVideo::close() {
    node().setLocalScale(kClosedScale);
    node().setAnchoredPosition(config::PosOut);
}

} // namespace lessons
