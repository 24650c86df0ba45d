/*
 * Finds the data holder and the clock before the base set-up runs, since that already reads
 * through `editor`.
 */
#include "templates/tests/ExamSyn.h"

namespace lessons {

ENGINE_COMPONENT(ExamSyn, "ExamSyn");

void ExamSyn::onCreate() {
    editor = node().findBelow<Model::Editor>();
    clock = bar->node().findBelow<ClockGame>();
    LevelTest::onCreate();
}

void ExamSyn::onIntroFinished() {
    after(config::Delay, [this] { begin(); });
}

} // namespace lessons
