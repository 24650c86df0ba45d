/*
 * Lights lines with fades and puts them out again. PlayLine shows a line and starts its fade,
 * putOut undoes both, and the two controllers pick a line by its index, which must lie within
 * their list. ControlLineEffect adds to what is already lit, while ControlLineEffectGlow puts out
 * all its lines before it lights one.
 */
#include "effects/glows/lines.h"

#include "core/config.h"
#include "core/feedback/motions.h"

namespace lessons {

namespace {
constexpr float kGlowSeconds = 1.5F;
constexpr float kBlinkDelay = 1.5F;
constexpr float kBlinkSeconds = 1;
constexpr int kBlinks = 3;

void putOut(Ref<Node> line) {
    // LineGlow's fade repeats forever, so hiding the line alone would not end it.
    tween::cancel(line);
    line->hide();
}
} // namespace

ENGINE_COMPONENT(LineGlow, "LineGlow");

void LineGlow::describe(Schema& schema) {
    schema.required("line", &LineGlow::line);
}

void LineGlow::onStart() {
    line->hide();
}

void LineGlow::PlayLine() {
    line->show();
    fadeInAfresh(line, config::MOVE, kGlowSeconds).ease(Ease::InSine).forever();
}

void LineGlow::StopTween() {
    putOut(line);
}

ENGINE_COMPONENT(TweenLine, "TweenLine");

void TweenLine::describe(Schema& schema) {
    schema.required("line", &TweenLine::line);
}

void TweenLine::PlayLine() {
    line->show();
    fadeInAfresh(line, kBlinkDelay, kBlinkSeconds).repeat(kBlinks);
}

void TweenLine::Stop() {
    putOut(line);
}

ENGINE_COMPONENT(ControlLineEffect, "ControlLineEffect");

void ControlLineEffect::describe(Schema& schema) {
    schema.required("line", &ControlLineEffect::line);
}

void ControlLineEffect::Play(int stt) {
    line[stt]->PlayLine();
}

void ControlLineEffect::clear() {
    for (const Ref<LineGlow>& each : line) {
        each->StopTween();
    }
}

ENGINE_COMPONENT(ControlLineEffectGlow, "ControlLineEffectGlow");

void ControlLineEffectGlow::describe(Schema& schema) {
    schema.required("line", &ControlLineEffectGlow::line);
}

void ControlLineEffectGlow::onStart() {
    hideLines();
}

void ControlLineEffectGlow::Play(int stt) {
    // Also stops the chosen line if it is still blinking, so its three blinks start over.
    hideLines();
    // hideLines hid this node as well as the line, and PlayLine shows only the line, so the node
    // has to be shown here.
    line[stt]->node().show();
    line[stt]->PlayLine();
}

void ControlLineEffectGlow::hideLines() {
    for (const Ref<TweenLine>& each : line) {
        each->node().hide();
        each->Stop();
    }
}

} // namespace lessons
