#include "lessons/movers1/steps/Movers01_04/companions.h"

#include "templates/steps/GapSentenceLesson.h"

namespace lessons::movers0104 {

namespace {

constexpr float kObjectAfter = 2;

} // namespace

ENGINE_COMPONENT(controlNumber, "Movers01_04.controlNumber");
ENGINE_COMPONENT(PopUpEnd, "Movers01_04.PopUpEnd");

void controlNumber::describe(Schema& schema) {
    schema.required("Months", &controlNumber::Months);
    schema.optional("sttMonth", &controlNumber::sttMonth);
    schema.optional("sttMonthEnds", &controlNumber::sttMonthEnds);
    schema.optional("soundContents", &controlNumber::soundContents);
    schema.optional("soundContentEnds", &controlNumber::soundContentEnds);
}

void controlNumber::readMonth(int i) {
    if (sttMonth) {
        sttMonth->setText(Months[i]);
    }
}

void controlNumber::readMonthEnd(int i) {
    if (sttMonthEnds) {
        sttMonthEnds->setText(Months[i]);
    }
}

void controlNumber::showLater(const List<Ref<Node>>& objects, int i) {
    if (!objects.hasIndex(i) || !objects[i]) {
        return;
    }
    const Ref<Node> object = objects[i];
    after(kObjectAfter, [object] { object->show(); });
}

void controlNumber::readAndViewContent(int i) {
    showLater(soundContents, i);
}

void controlNumber::readAndViewContentEnd(int i) {
    readMonthEnd(i);
    showLater(soundContentEnds, i);
}

void PopUpEnd::describe(Schema& schema) {
    schema.required("showText", &PopUpEnd::showText);
    schema.required("PopUpMove", &PopUpEnd::PopUpMove);
    schema.operation("ShowPop", &PopUpEnd::ShowPop);
}

void PopUpEnd::ShowPop(const std::string& text) {
    showText->setText(text);
    GapSentenceLesson::fadeInTwice(PopUpMove);
}

} // namespace lessons::movers0104
