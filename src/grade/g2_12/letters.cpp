/*
 * Reveals and hides a single letter: revealing writes the stored text, shows the label and marks
 * the letter open, while a reset hides it and clears the mark.
 */
#include "grade/g2_12/letters.h"

namespace lessons::g2_12 {
namespace {

constexpr float kRevealSeconds = 1;

} // namespace

ENGINE_COMPONENT(LetterHide_G2_12, "g2_12.LetterHide_G2_12");
ENGINE_COMPONENT(Letter_G2_12, "g2_12.Letter_G2_12");

void LetterHide_G2_12::describe(Schema& schema) {
    schema.required("txt", &LetterHide_G2_12::txt);
    schema.optional("cha", &LetterHide_G2_12::cha);
    schema.optional("open", &LetterHide_G2_12::open);
    schema.operation("stopEff", &LetterHide_G2_12::stopEff);
}

void LetterHide_G2_12::playEffect() {
    txt->setText(cha);
    txt->node().show();
    open = true;
    performAfter("stopEff", kRevealSeconds);
}

// The label keeps its last text while hidden; playEffect writes `cha` again before showing it, so
// a letter changed in between still comes out right.
void LetterHide_G2_12::reset() {
    txt->node().hide();
    open = false;
}

void Letter_G2_12::describe(Schema& schema) {
    schema.optional("txt", &Letter_G2_12::txt);
    schema.optional("ch", &Letter_G2_12::ch);
    schema.optional("id", &Letter_G2_12::id);
}

} // namespace lessons::g2_12
