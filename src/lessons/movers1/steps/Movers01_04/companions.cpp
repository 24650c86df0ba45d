/*
 * Fills labels and brings up extra objects and the review popup for the lesson on the same node.
 * controlNumber writes a question's label at once and shows its object later; PopUpEnd sets its
 * text before the fade begins.
 */
#include "lessons/movers1/steps/Movers01_04/companions.h"

#include "templates/steps/GapSentenceLesson.h"

namespace lessons::movers0104 {

namespace {

constexpr float kShowAfter = 2;

} // namespace

ENGINE_COMPONENT(controlNumber, "controlNumber");
ENGINE_COMPONENT(PopUpEnd, "PopUpEnd");

void controlNumber::describe(Schema& schema) {
    schema.required("Months", &controlNumber::Months);
    schema.required("sttMonth", &controlNumber::sttMonth);
    schema.required("sttMonthEnds", &controlNumber::sttMonthEnds);
    schema.optional("soundContents", &controlNumber::soundContents);
    schema.optional("soundContentEnds", &controlNumber::soundContentEnds);
}

void controlNumber::readAndViewContentEnd(int i) {
    readMonthEnd(i);
    showLater(soundContentEnds, i);
}

// An index past the end or an empty entry shows nothing, so a list may be shorter than the number
// of questions. The callback holds its own reference and does not read the list again.
void controlNumber::showLater(const List<Ref<Node>>& objects, int i) {
    if (i < objects.count() && objects[i]) {
        after(kShowAfter, [object = objects[i]] { object->show(); });
    }
}

void PopUpEnd::describe(Schema& schema) {
    schema.required("showText", &PopUpEnd::showText);
    schema.required("PopUpMove", &PopUpEnd::PopUpMove);
    schema.operation("ShowPop", &PopUpEnd::ShowPop);
}

void PopUpEnd::ShowPop(const std::string& text) {
    showText->setText(text);
    WordButtonLesson::fadeInTwice(PopUpMove);
}

} // namespace lessons::movers0104
