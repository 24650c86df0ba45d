#include "lessons/movers1/steps/Movers01_04/companions.h"

namespace lessons::movers0104 {

namespace {

constexpr float kShowAfter = 2;

} // namespace

ENGINE_COMPONENT(controlNumber, "controlNumber");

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

void controlNumber::showLater(const List<Ref<Node>>& objects, int i) {
    if (i < objects.count() && objects[i]) {
        after(kShowAfter, [object = objects[i]] { object->show(); });
    }
}

} // namespace lessons::movers0104
