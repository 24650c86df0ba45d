/*
 * Keeps at most one outline of the list running: playing one first stops them all, and clearing is
 * that same stop, so `stt` has to be a valid index into `line`.
 */
#include "lessons/prestarters/yesno/PreStarters01_1402/controlLine.h"

namespace lessons::prestarters1402 {

ENGINE_COMPONENT(controlLine, "controlLine");

void controlLine::describe(Schema& schema) {
    schema.required("line", &controlLine::line);
    schema.operation("Start", &controlLine::Start);
    schema.operation("clear", &controlLine::clear);
    schema.operation("PlayLine", &controlLine::PlayLine);
}

void controlLine::Start() {
    for (const Ref<TweenLine>& each : line) {
        each->Stop();
    }
}

void controlLine::PlayLine(int stt) {
    Start();
    line[stt]->PlayLine();
}

} // namespace lessons::prestarters1402
