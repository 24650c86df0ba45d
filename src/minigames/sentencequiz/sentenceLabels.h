#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The strip with the sentence and its blank.
class AnswerSentance final : public Component {
public:
    static void describe(Schema& schema);

    void fillSentence(int id) const { missedSentanceTxt->setText(sentances[id]); }
    void showCorrectAnswer(std::string answer) const { answerTxt->setText(std::move(answer)); }

    List<std::string> sentances; ///< One for each answer, without that word.
    Ref<Label> missedSentanceTxt;
    Ref<Label> answerTxt; ///< In the blank.
};

/// The label that carries a chosen word into the blank.
class MoveAnswer final : public Component {
public:
    static void describe(Schema& schema);

    void setText(std::string txt) const { t->setText(std::move(txt)); }

    Ref<Label> t;
};

} // namespace lessons
