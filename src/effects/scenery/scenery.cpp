/*
 * Starts small motions and adjustments from lifecycle hooks: a turn at each show, an endless
 * sideways tween, an image fitted once on creation, and an animator held back by a timer. The
 * components do not call one another, and `ResolutionInfor` just carries values that its schema
 * can fill.
 */
#include "effects/scenery/scenery.h"

#include "engine/ui/layout/FitToParent.h"

namespace lessons {

ENGINE_COMPONENT(Rotate, "Rotate");
ENGINE_COMPONENT(MoveBG, "MoveBG");
ENGINE_COMPONENT(FixSizeImage, "FixSizeImage");
ENGINE_COMPONENT(AutoAction, "AutoAction");

void Rotate::describe(Schema& schema) {
    schema.optional("rotationDegree", &Rotate::rotationDegree);
    schema.optional("duration", &Rotate::duration);
}

void Rotate::onShow() {
    tween::turnBy(node(), {0, 0, rotationDegree}, duration);
}

void MoveBG::describe(Schema& schema) {
    schema.required("ViTriMoveToiPosX", &MoveBG::ViTriMoveToiPosX);
    schema.required("TimeMove", &MoveBG::TimeMove);
}

void MoveBG::onStart() {
    // Read before the tween moves the node, so it holds the authored x.
    PosXStart = node().anchoredPosition().x;
    tween::moveRectX(node(), ViTriMoveToiPosX, TimeMove).forever();
}

void FixSizeImage::onCreate() {
    Image& image = *get<Image>();
    const Vec2 size = image.picture.size();
    // The aspect divides by the height, so a picture of no height is left alone. One of 200 by 100
    // gives 2.
    if (size.y > 0) {
        image.sizeToPicture();
        node().getOrAdd<FitToParent>().aspect = size.x / size.y;
    }
}

void AutoAction::describe(Schema& schema) {
    schema.optional("timeDelay", &AutoAction::timeDelay);
}

void AutoAction::onStart() {
    get<Animator>()->setEnabled(false);
    after(timeDelay, [this] { get<Animator>()->setEnabled(true); });
}

void ResolutionInfor::describe(Schema& schema) {
    schema.optional("NameDevice", &ResolutionInfor::NameDevice);
    schema.optional("Aspect", &ResolutionInfor::Aspect);
    schema.optional("CamSize", &ResolutionInfor::CamSize);
    schema.optional("YCam", &ResolutionInfor::YCam);
    schema.optional("PerspectiveSize", &ResolutionInfor::PerspectiveSize);
    schema.optional("Scaler", &ResolutionInfor::Scaler);
}

} // namespace lessons
