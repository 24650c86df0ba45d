/*
 * Turns drags and taps into the lesson's commands. `mouseTouch` moves its node with the finger and
 * on release compares the two directions to choose a throw, whose completion leads to the command;
 * `ClickPlay` sends its command straight from the tap. The place noted in `onCreate` is the one a
 * card returns to after a gesture.
 */
#include "vocabulary/cards/gestures.h"

#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "engine/input/fingers.h"

#include <cmath>

namespace lessons {

namespace {
constexpr float kSidewaysHaste = 0.1F; ///< Seconds by which a sideways throw is quicker than a vertical one.
} // namespace

ENGINE_COMPONENT(mouseTouch, "mouseTouch");
ENGINE_COMPONENT(mouseTouch, "com.vocabs.TouchVideo.mouseTouch");
ENGINE_COMPONENT(ClickPlay, "ClickPlay");
ENGINE_COMPONENT(ClickPlay, "com.zqk.Vocabs.TouchVideo.ClickPlay");

void mouseTouch::describe(Schema& schema) {
    schema.optional("speed", &mouseTouch::speed);
    schema.optional("ProTween", &mouseTouch::ProTween).choices(kEaseNames);
    schema.optional("PosPlus", &mouseTouch::PosPlus);
    schema.optional("PosUnPlus", &mouseTouch::PosUnPlus);
    schema.optional("Length", &mouseTouch::Length);
    schema.operation("leftAction", &mouseTouch::leftAction);
    schema.operation("rightAction", &mouseTouch::rightAction);
}

void mouseTouch::onCreate() {
    _Posbegin = node().position();
    _beginLocalPos = node().localPosition();
}

void mouseTouch::onDragMove(const Pointer& pointer) {
    if (input::fingerCount() <= 1) {
        const Vec3 here = node().position();
        node().setPosition({pointer.position.x, here.y, here.z});
    }
}

void mouseTouch::onDragEnd(const Pointer& pointer) {
    mouseDeltal = Vec3(pointer.position) - beginPosition;
    // The larger direction wins. An exact diagonal is not sideways: (100, 100) counts as upward,
    // while (100, -100) falls through to `putBack`.
    const auto [dx, dy] = mouseDeltal.xy();
    if (dx > std::abs(dy)) {
        throwSideways(Length).then(this, [this] { leftAction(); });
    } else if (dx < -std::abs(dy)) {
        throwSideways(-Length).then(this, [this] { rightAction(); });
    } else if (dy >= std::abs(dx)) {
        throwAndReturn(PosPlus, PosUnPlus);
    } else if (dy < -std::abs(dx)) {
        throwAndReturn(PosUnPlus, PosPlus);
    } else {
        putBack();
    }
}

Tween mouseTouch::throwSideways(float by) {
    // At the usual speed this takes 0.5 - 0.1 = 0.4 seconds. `speed` has to stay above the haste
    // for the duration to be positive.
    return tween::moveRect(node(), {node().position().x + by, 0}, speed - kSidewaysHaste).ease(ProTween);
}

void mouseTouch::throwAndReturn(Vec3 outTo, Vec3 backFrom) {
    dispatch(LearnEvent::VOCABS, "NONEHAND");
    tween::moveRect(node(), outTo, speed).ease(ProTween).then(this, [this, backFrom] {
        // The jump to the opposite side comes between two throws of `speed` each, so at the usual
        // 0.5 the repeat is asked for about a second after the release.
        node().setPosition(backFrom);
        tween::moveLocal(node(), _beginLocalPos, speed).ease(ProTween).then(this, beginRepeat);
    });
}

void mouseTouch::leftAction() {
    dispatch(LearnEvent::VOCABS, ZQKEvent::LEFT);
    // The command may change no card, as with `PreAction` on the opening one; without this, the
    // thrown card would stay away.
    putBack();
}

void mouseTouch::rightAction() {
    dispatch(LearnEvent::VOCABS, ZQKEvent::RIGHT);
    putBack();
}

void mouseTouch::beginRepeat() {
    dispatch(LearnEvent::VOCABS, ZQKEvent::REPEAT);
}

void ClickPlay::onTap(const Pointer& /*pointer*/) {
    node().hide();
    // The name is the command, so renaming the node changes what the button asks for.
    dispatch(LearnEvent::VOCABS, node().name());
}

} // namespace lessons
