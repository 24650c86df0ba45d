/*
 * Plays a step as sound, text, card and label in one go, and leaves the answer to answerAfter.
 */
#include "effects/boards/card/StandFinish.h"

#include "core/feedback/motions.h"
#include "core/nodeLists.h"

namespace lessons {

ENGINE_COMPONENT(StandFinish, "StandFinish");

void StandFinish::describe(Schema& schema) {
    CardBoard::describe(schema);
    schema.optional("txtContents", &StandFinish::txtContents);
    schema.optional("isTivi", &StandFinish::isTivi);
    schema.optional("isCallContent", &StandFinish::isCallContent);
}

void StandFinish::prepareCards() {
    // Without this test the cards in the frame would shrink to 0 and lose their authored scale.
    if (!isTivi) {
        CardBoard::prepareCards();
    }
}

void StandFinish::showStep(int /*step*/, int item) {
    soundEnd->playbegin(item);
    txts[0]->setText(isCallContent ? _contentAnswers[item] : _contents[item]);
    if (isTivi) {
        showOnly(ItemEnds, item);
    }
    // The list goes by item, so unless it is empty it needs a label for each right answer's item.
    if (!txtContents.empty()) {
        readLabel(txtContents[item]);
    }
    playCharacters();
    answerAfter(kLateAnswer, item);
}

} // namespace lessons
