/*
 * Takes its data holder and clock from the scene, and delays the reactions until `config::MOVE`
 * after the help starts.
 */
#include "templates/tests/exam.h"

namespace lessons {

ENGINE_COMPONENT(exam, "exam");

void exam::describe(Schema& schema) {
    LevelTest::describe(schema);
    schema.required("editor", &exam::editor);
    schema.required("clock", &exam::clock);
}

void exam::onHelpStarted() {
    after(config::MOVE, [this] { prepareReactions(); });
}

} // namespace lessons
