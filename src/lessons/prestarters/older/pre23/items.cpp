/*
 * Runs the vehicles a child drags, the streets that receive them, the decoys and the small visual
 * pieces around them. When a vehicle is dropped on the wanted street, the street marks it and
 * gives it a driving direction; the end of the drag then reads that mark, parks the vehicle or
 * sends it home, and reports through EventManager. The fields of pre23 carry the turn's wanted
 * street, vehicle name and target position, and the gate that holds back further drags. When the
 * lesson ends, chained tweens drive the vehicle along the path chosen by its street.
 */
#include "lessons/prestarters/older/pre23/items.h"

#include "core/BrigeTween.h"
#include "core/events/EventManager.h"
#include "engine/animation/Animator.h"
#include "lessons/prestarters/older/pre23/pre23.h"

#include <map>

namespace lessons::transport::Drag {

namespace {
// Selects the branch of choinLine. Each curve has its own points, and kCurvedBack adds one lap of
// its own before the repeating one.
enum PathType { kStraight = 1, kCurvedBack = 2, kCurvedOn = 3 };
// The looks of `Transportation`, by number.
enum Look { kRightward, kCurveOnFour, kCurveOnThree, kLeftward };
const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 0.92F, 0.016F, 1};
} // namespace

ENGINE_COMPONENT(Transportation, "Transportation");
ENGINE_COMPONENT(DragTransport, "DragTransport");
ENGINE_COMPONENT(DragNoneMove, "DragNoneMove");
ENGINE_COMPONENT(DropZone, "com.zqk.kidgame.pre.pre23.Drag.DropZone");
ENGINE_COMPONENT(checkMusic, "com.zqk.kidgame.pre.pre23.Drag.checkMusic");
ENGINE_COMPONENT(changeColor, "changeColor");

void Transportation::describe(Schema& schema) {
    schema.required("statics", &Transportation::statics);
    schema.operation("setStatic", &Transportation::setStatic);
}

void Transportation::onStart() {
    anim = get<Animator>();
    setStatic(0);
}

// Does nothing until onStart has found an animator. The number indexes statics directly, so the
// scene has to list at least four states, in the order of Look.
void Transportation::setStatic(int i) {
    if (anim) {
        anim->play(statics[i]);
    }
}

void DragTransport::describe(Schema& schema) {
    schema.required("street", &DragTransport::street);
    schema.required("hideDrag", &DragTransport::hideDrag);
    schema.optional("pos", &DragTransport::pos);
    schema.operation("showTransport", &DragTransport::showTransport);
    schema.operation("activeTransport", &DragTransport::activeTransport);
    schema.operation("moveTransport", &DragTransport::moveTransport);
    schema.operation("TranSportTypeOne", &DragTransport::TranSportTypeOne);
    schema.operation("TranSportTypeTwo", &DragTransport::TranSportTypeTwo);
    schema.operation("TranSportTypeThree", &DragTransport::TranSportTypeThree);
}

// The node's name decides the drive time, and an unlisted name gets 0. When pos has an entry, its
// local x replaces the default TOTALLINE of 1080.
void DragTransport::onCreate() {
    static const std::map<std::string, int, std::less<>> kSpeeds{{"Plane", PLANESPEED}, {"Motorbike", MOTORSPEED},
                                                                 {"Bike", BIKESPEAD},   {"Bus", BUSSPEED},
                                                                 {"Car", CARSPEED},     {"Truck", TRUCKSPEED}};
    beginScale = node().localScale();
    if (!pos.empty()) {
        TOTALLINE = pos[0]->localPosition().x;
    }
    // The plane keeps a null transportation, which is why showTransport and choinLine test it
    // before changing the look.
    if (node().name() != "Plane") {
        transportation = get<Transportation>();
    }
    const auto found = kSpeeds.find(node().name());
    speed = found == kSpeeds.end() ? 0 : found->second;
    hideDrag->hide();
}

// _ilock shuts out this one vehicle once it is placed, while AllLook shuts out all vehicles while
// an answer is being handled.
bool DragTransport::mayDrag() const {
    return _ilock && pre23::AllLook;
}

void DragTransport::onAnyBegin() {
    hideDrag->show();
}

// Clears the mark left by an earlier drop, so that a release away from the wanted street cannot
// pass as a hit.
void DragTransport::onBegan() {
    checkDrag = false;
    EventManager::TriggerEvent(pre23::BEGINDRAG);
    EventManager::TriggerEvent(pre23::ENDNONEDRAG);
}

// Closes the gate first, so no other vehicle can be picked up during the glide; showFail or
// changeScene opens it again. The street's drop handler must already have run for this release,
// because checkDrag comes from there. The name is compared too, since the wanted street marks
// whichever held vehicle lands on it.
void DragTransport::onEnded() {
    pre23::AllLook = false;
    if (checkDrag && node().name() == *pre23::checkName) {
        tween::move(node(), *pre23::Pos, kMoveSeconds).then(this, [this] { showTransport(); });
        return;
    }
    tween::move(node(), beginPosition, kMoveSeconds).then(this, [] { EventManager::TriggerEvent(pre23::CHECKFAIl); });
}

void DragTransport::takeDirection(std::string_view name) {
    if (name == "Sky" || name == "MSFour") {
        dir = 1;
    } else if (name == "MSThree") {
        // With randomDir 0, "MSTwo" compares true with true and gets 1, while "MSOne" compares
        // false with true and gets -1. With randomDir 1 the two swap.
        dir = -1;
    } else {
        // "MSTwo" always drives the other way from the other two ground streets.
        const bool forward = (name == "MSTwo") == (pre23::randomDir == 0);
        dir = forward ? 1 : -1;
    }
}

// Changes the parent now because the later drive works in local coordinates of the street.
// STEPSCENE goes out before the early return, so the plane advances the lesson as well.
void DragTransport::showTransport() {
    node().setParent(street);
    _ilock = false;
    EventManager::TriggerEvent(pre23::STEPSCENE);
    if (!transportation || Line == "Sky") {
        return;
    }
    if (Line == "MSThree") {
        transportation->setStatic(kCurveOnThree);
    } else if (Line == "MSFour") {
        transportation->setStatic(kCurveOnFour);
    } else {
        transportation->setStatic(dir == 1 ? kRightward : kLeftward);
    }
}

void DragTransport::activeTransport() {
    tween::scale(node(), beginScale * kShrink, kShrinkSeconds).then(this, [this] { moveTransport(); });
}

void DragTransport::moveTransport() {
    if (Line == "MSFive" || Line == "MSTwo" || Line == "MSOne" || Line == "Sky") {
        choinLine(kStraight);
    } else if (Line == "MSThree") {
        choinLine(kCurvedOn);
    } else {
        // Takes "MSFour", and any Line that no branch above names.
        choinLine(kCurvedBack);
    }
}

Tween DragTransport::drivePath(List<Vec3> points, float seconds) {
    return tween::path(node(), std::move(points), seconds, {.local = true}).ease(Ease::OutQuad);
}

// The first leg leaves from the parked spot, so it is shorter or longer than the later ones, which
// start at the beginning of the path. On a straight street with x 200, TOTALLINE 1080 and dir -1,
// it ends at -880.
void DragTransport::choinLine(int type) {
    const Vec3 at = node().localPosition();
    const float x = at.x;
    const float y = at.y;
    switch (type) {
    case kStraight:
        tween::moveLocal(node(), {x + TOTALLINE * static_cast<float>(dir), y, 0}, static_cast<float>(speed))
            .then(this, [this] { TranSportTypeOne(); });
        break;
    case kCurvedBack:
        if (transportation) {
            transportation->setStatic(kCurveOnFour);
        }
        // All points are offsets from the parked spot, read before the tween moves the node. The
        // loop keeps the whole curve, while the first leg drives only its last three points.
        _vectorLinesLoop = {{x + 350, y + 20, 0}, {x + 150, y + 10, 0}, {x, y, 0},
                            {x - 300, y - 30, 0}, {x - 600, y - 50, 0}, {x - TOTALLINE, y - 80, 0}};
        // This is an integer division: the truck's 11 and the car's 10 both give 5 seconds.
        drivePath({{x - 300, y - 30, 0}, {x - 600, y - 50, 0}, {x - TOTALLINE, y - 80, 0}},
                  static_cast<float>(speed / 2))
            .then(this, [this] { TranSportTypeTwo(); });
        break;
    default:
        _vectorLinesLoop = {{x - 400, y - 60, 0},
                            {x - 150, y - 30, 0},
                            {x + 100, y + 10, 0},
                            {x + 200, y + 20, 0},
                            {x + 400, y + 25, 0}};
        drivePath({{x + 100, y + 10, 0}, {x + 200, y + 20, 0}, {x + 400, y + 25, 0}}, static_cast<float>(speed / 2))
            .then(this, [this] { TranSportTypeThree(); });
        break;
    }
}

// Jumps to the side opposite the drive and crosses the full width: with TOTALLINE 1080 and dir -1,
// from 1080 to -1080.
void DragTransport::TranSportTypeOne() {
    const float far = TOTALLINE * static_cast<float>(dir);
    node().setLocalPosition({-far, node().localPosition().y, 0});
    tween::moveLocalX(node(), far, static_cast<float>(speed)).repeat(kPasses);
}

// Drives one full lap in speed - 6 seconds, so the bus's 8 gives 2. The speed must be above 6 for
// the time to be positive.
void DragTransport::TranSportTypeTwo() {
    node().setLocalPosition(_vectorLinesLoop[0]);
    drivePath(_vectorLinesLoop, static_cast<float>(speed - 6)).then(this, [this] { TranSportTypeThree(); });
}

// Starts itself again when a lap ends, so the curved drive has no last lap. A lap takes speed - 5
// seconds, 7 for the motorbike.
void DragTransport::TranSportTypeThree() {
    node().setLocalPosition(_vectorLinesLoop[0]);
    drivePath(_vectorLinesLoop, static_cast<float>(speed - 5)).then(this, [this] { TranSportTypeThree(); });
}

void DragNoneMove::describe(Schema& schema) {
    schema.required("hideDrag", &DragNoneMove::hideDrag);
}

void DragNoneMove::onBegan() {
    hideDrag->show();
    EventManager::TriggerEvent(pre23::BEGINNONEDRAG);
}

// The miss is reported at the release, while ENDNONEDRAG waits until the thing is home again, one
// second later.
void DragNoneMove::onEnded() {
    EventManager::TriggerEvent(pre23::CHECKFAIl);
    BrigeTween::move(node(), beginPosition, 1).then(this, [this] {
        hideDrag->hide();
        EventManager::TriggerEvent(pre23::ENDNONEDRAG);
    });
}

// Checks the street but not which vehicle arrives: a wrong vehicle is marked too, and its own
// onEnded turns it down by name.
void DropZone::onPointerDrop(const Pointer& pointer) {
    if (node().name() != *pre23::CheckSCurrent || !pre23::isDropNone) {
        return;
    }
    const Ref<DragTransport> vehicle = pointer.dragged ? pointer.dragged->get<DragTransport>() : nullptr;
    // A parked vehicle, or one picked up while the gate was closed, did not move: it must not take this street's way.
    if (vehicle && vehicle->isHeld()) {
        vehicle->checkDrag = true;
        vehicle->Line = node().name();
        vehicle->takeDirection(node().name());
    }
}

void changeColor::onStart() {
    _txtText = get<Label>();
    BrigeTween::scale(node(), kSwell, 1).repeat(kSwells).then(this, [this] {
        _txtText->color = randomInt(0, 2) == 0 ? kRed : kYellow;
    });
}

} // namespace lessons::transport::Drag
