/*
 * Gives the lesson's node its optional reactions to a finished question: swapped pictures, a
 * moving star and the review's sentence. The question's number is the index into every list here,
 * so the lists must follow the order of the questions.
 */
#include "lessons/prestarters/steps/PreStarters01_09/companions.h"

#include "core/config.h"
#include "core/nodeLists.h"

namespace lessons {

ENGINE_COMPONENT(controlBox, "controlBox");
ENGINE_COMPONENT(ShowWhenYes, "ShowWhenYes");
ENGINE_COMPONENT(showYesWithScene, "showYesWithScene");
ENGINE_COMPONENT(controlEffectStar, "controlEffectStar");
ENGINE_COMPONENT(PopUpFinish, "PopUpFinish");

void DonePictures::describe(Schema& schema) {
    schema.required("showBegin", &DonePictures::showBegin);
    schema.required("showYes", &DonePictures::showYes);
    schema.required("effect", &DonePictures::effect);
}

void DonePictures::onCreate() {
    hideAll(showYes);
    effect->hide();
}

// Both lists need an entry for the question. The subclass decides in `tidyUpLater` what becomes of
// the new picture and the flourish.
void DonePictures::showYesDone(int question) {
    showBegin[question]->hide();
    showYes[question]->show();
    effect->show();
    tidyUpLater(showYes[question]);
}

void ShowWhenYes::describe(Schema& schema) {
    DonePictures::describe(schema);
    schema.operation("turnOffEffect", &ShowWhenYes::turnOffEffect);
}

void ShowWhenYes::tidyUpLater(Ref<Node> /*picture*/) {
    // Called by name, so the string must match the operation registered in `describe`.
    performAfter("turnOffEffect", config::Delay);
}

void showYesWithScene::tidyUpLater(Ref<Node> picture) {
    // Holds on to its own picture, so a question finished within these three seconds does not
    // change which one is hidden.
    after(TIMESPEED, [this, picture] {
        effect->hide();
        picture->hide();
    });
}

void controlEffectStar::describe(Schema& schema) {
    schema.required("star", &controlEffectStar::star);
    schema.required("PosTarget", &controlEffectStar::PosTarget);
}

void controlEffectStar::callPos(int question) {
    if (PosTarget.count() > 1) {
        star->setParent(PosTarget[question]);
        // Zero in the new parent's space puts the star right on the target.
        star->setLocalPosition({});
    }
}

void PopUpFinish::describe(Schema& schema) {
    schema.required("txtContent", &PopUpFinish::txtContent);
    schema.optional("popupShow", &PopUpFinish::popupShow);
    schema.operation("readContent", &PopUpFinish::readContent);
}

} // namespace lessons
