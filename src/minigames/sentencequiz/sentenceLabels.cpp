/*
 * Registers two label components with the engine and names the fields a scene has to supply before
 * their setters can write to a label.
 */
#include "minigames/sentencequiz/sentenceLabels.h"

namespace lessons {

ENGINE_COMPONENT(AnswerSentance, "AnswerSentance");
ENGINE_COMPONENT(MoveAnswer, "MoveAnswer");

void AnswerSentance::describe(Schema& schema) {
    schema.required("sentances", &AnswerSentance::sentances);
    schema.required("missedSentanceTxt", &AnswerSentance::missedSentanceTxt);
    schema.required("answerTxt", &AnswerSentance::answerTxt);
}

void MoveAnswer::describe(Schema& schema) {
    schema.required("t", &MoveAnswer::t);
}

} // namespace lessons
