#include "effects/claw/LineCanvas.h"

#include "core/config.h"

namespace lessons {
namespace {

// The cable is quicker on the way down and slower on the way up, so that it never parts from the head.
constexpr float kQuickSeconds = config::CHANGE;
constexpr float kSlowSeconds = config::CHANGE + 0.5F;

void hoist(Ref<Node> part, float y, float seconds) {
    tween::moveY(part, y, seconds).ease(Ease::OutQuad);
}

} // namespace

ENGINE_COMPONENT(LineCanvas, "LineCanvas");

void LineCanvas::describe(Schema& schema) {
    schema.required("line", &LineCanvas::line);
    schema.required("tip", &LineCanvas::tip);
    schema.required("checkPoint", &LineCanvas::checkPoint);
}

void LineCanvas::onCreate() {
    oldPosLine = line->position();
    oldPosTip = tip->position();
    head_ = tip->get<Skeleton>();
}

void LineCanvas::Open() {
    head_->play("open", 1);
    after(config::CHANGE, [this] { Move(); });
}

void LineCanvas::Move() {
    hoist(line, checkPoint[0]->position().y, kQuickSeconds);
    hoist(tip, checkPoint[1]->position().y, kSlowSeconds);
}

void LineCanvas::OnClose() {
    head_->play("close", 1);
    after(config::MOVE, [this] { Back(); });
}

void LineCanvas::Back() {
    hoist(line, oldPosLine.y, kSlowSeconds);
    hoist(tip, oldPosTip.y, kQuickSeconds);
}

} // namespace lessons
