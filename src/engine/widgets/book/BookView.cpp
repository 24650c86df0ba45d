/*
 * Turns the papers of an open book, by command or by a dragged corner. Lifting a paper creates the
 * turn state and moves its two faces into bending layers. From then on each movement is a corner
 * position, measured from the middle of the book, and one Curl made from it shapes both faces and
 * the shadows. A drag sets the corner directly; a command or a release glides it to its end, where
 * settling updates the current paper, clears the turn state and lays the faces flat. Only one turn
 * runs at a time.
 */
#include "engine/widgets/book/BookView.h"

#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/widgets/book/Curl.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kLeft = -1;
constexpr float kRight = 1;

constexpr float kArcPerHeight = 0.4F;  ///< How high the corner rises in a turn that no finger leads.
constexpr float kTurningShare = 0.25F; ///< Of the page's width: let go after a shorter drag, the paper falls back.
constexpr float kSettleSeconds = 0.45F;
constexpr float kShadowPerRadius = 3.5F; ///< The width of the shadow along the fold.

// The flap's shadow is a few faint sheets, each a little larger than the last.
constexpr int kFlapShadowSheets = 6;
constexpr float kFlapShadowStep = 5;
constexpr Color kFlapShadowColor{0, 0, 0, 0.035F};

/// Where the paper lies before a turn.
float sideOf(BookView::Direction direction) {
    return direction == BookView::Direction::Forward ? kRight : kLeft;
}

bool isAt(Ref<Node> hotSpot, Vec2 screen) {
    const auto local = hotSpot && hotSpot->isVisible() ? screenToLocal(*hotSpot, screen) : std::nullopt;
    return local && hotSpot->rect().contains(*local);
}

} // namespace

ENGINE_COMPONENT(BookView, "BookView");
ENGINE_COMPONENT(BookFlipper, "BookFlipper");

void BookView::Paper::describe(Schema& schema) {
    schema.required("front", &Paper::front);
    schema.required("back", &Paper::back);
}

void BookView::describe(Schema& schema) {
    schema.required("papers", &BookView::papers);
    schema.optional("currentPaper", &BookView::currentPaper);
    schema.optional("leftHotSpot", &BookView::leftHotSpot);
    schema.optional("rightHotSpot", &BookView::rightHotSpot);
    schema.optional("forwardShadow", &BookView::forwardShadow);
    schema.optional("backwardShadow", &BookView::backwardShadow);
}

void BookView::onCreate() {
    // Holds, hidden, the faces that neither lie open nor turn.
    stack_ = addLayer("Stack");
    stack_->hide();
    lying_ = addLayer("Lying");
    lying_->sendToBack();
    foldShadows_ = addLayer("FoldShadows");
    // The fold shadows are longer than the book is high, and the mask cuts them off at this
    // layer's bounds.
    foldShadows_->add<Mask>();
    for (const Ref<Image>& shadow : {forwardShadow, backwardShadow}) {
        if (shadow) {
            shadow->node().setParent(foldShadows_, Keep::LocalPose);
            // With the pivot at the middle of its left edge, a shadow starts at the fold and
            // rotates about it.
            shadow->node().setPivot({0, 0.5F});
        }
    }
    // The order matters: the flap's shadow belongs between the side it falls on and the flap.
    upperSide_ = addLayer("UpperSide");
    flapShadow_ = addLayer("FlapShadow");
    underSide_ = addLayer("UnderSide");
    for (const Ref<Node>& layer : {upperSide_, flapShadow_, underSide_}) {
        layer->add<Bend>();
    }
    flapShadow_->add<CanvasGroup>();
    for (int sheet = 0; sheet < kFlapShadowSheets; ++sheet) {
        Node::create("Sheet", flapShadow_).add<Image>().color = kFlapShadowColor;
    }
    layOut();
}

Node& BookView::addLayer(std::string name) {
    Node& layer = Node::create(std::move(name), node());
    layer.stretch();
    return layer;
}

Vec2 BookView::pageSize() const {
    // The node spans both pages.
    return node().rect().size() * Vec2{0.5F, 1};
}

Vec2 BookView::pointOnBook(Vec2 screen) const {
    return screenToLocal(*lying_, screen).value_or(Vec2{});
}

void BookView::layOut() {
    const bool isForward = turn_ && turn_->direction == Direction::Forward;
    const bool isBackward = turn_ && !isForward;
    // `currentPaper` counts the papers turned to the left. At 3, papers 2 and 3 lie open at rest;
    // a forward turn makes these bounds 2 and 4, so paper 3 is in the air, and a backward turn
    // makes them 1 and 3, so paper 2 is. At either end of the book a bound falls outside the
    // papers, and that side stays empty.
    const int left = currentPaper - (isBackward ? 2 : 1);
    const int right = currentPaper + (isForward ? 1 : 0);
    for (int i = 0; i < papers.count(); ++i) {
        if (i > left && i < right) {
            // The face that was showing becomes the upper side, and the one that comes into view
            // the under side, so the two swap with the direction.
            putFace(papers[i].front, isForward ? *upperSide_ : *underSide_, kRight);
            putFace(papers[i].back, isForward ? *underSide_ : *upperSide_, kLeft);
        } else {
            putFace(papers[i].front, i == right ? *lying_ : *stack_, kRight);
            putFace(papers[i].back, i == left ? *lying_ : *stack_, kLeft);
        }
    }
    foldShadows_->setShown(isTurning());
    flapShadow_->setShown(isTurning());
}

void BookView::putFace(Ref<Node> face, Node& layer, float side) const {
    if (face->parent() != Ref<Node>(layer)) {
        face->setParent(layer, Keep::LocalPose);
    }
    face->setSize(pageSize());
    // With pages 400 wide, the faces are centred at x = 200 and -200.
    face->setAnchoredPosition({side * pageSize().x / 2, 0});
}

bool BookView::canTurn(Direction direction) const {
    // Going back turns the paper before the current one, so at 0 only forward is possible, and at
    // the count of papers only backward.
    return !turn_ && papers.hasIndex(direction == Direction::Forward ? currentPaper : currentPaper - 1);
}

bool BookView::turn(Direction direction, float seconds) {
    if (!canTurn(direction)) {
        return false;
    }
    lift(direction, false);
    glide(true, seconds, pageSize().y * kArcPerHeight);
    return true;
}

void BookView::onDragBegin(const Pointer& pointer) {
    // The place of the press decides, as the pointer has already moved when a drag begins.
    const bool isRight = isAt(rightHotSpot, pointer.pressPosition);
    const Direction direction = isRight ? Direction::Forward : Direction::Backward;
    if ((isRight || isAt(leftHotSpot, pointer.pressPosition)) && canTurn(direction) &&
        (!mayGrab || mayGrab(direction))) {
        grabbed.emit(direction);
        lift(direction, pointOnBook(pointer.pressPosition).y > 0);
        turn_->isHeld = true;
    }
}

void BookView::onDragMove(const Pointer& pointer) {
    if (turn_ && turn_->isHeld) {
        // The corner moves by as much as the pointer has since the press, so it does not jump to
        // the finger.
        carryCorner(turn_->corner + pointOnBook(pointer.position) - pointOnBook(pointer.pressPosition));
    }
}

void BookView::letGo() {
    // Clearing the flag stops later drag moves from fighting the glide, and makes a second call do
    // nothing.
    if (turn_ && std::exchange(turn_->isHeld, false)) {
        // The sign makes the way towards the other page positive in both directions. With a page
        // 400 wide, a corner carried from 400 to 290 has gone 110, more than 100, and turns over.
        const float carried = (turn_->corner.x - turn_->carriedTo.x) * sideOf(turn_->direction);
        glide(carried > pageSize().x * kTurningShare, kSettleSeconds, 0);
    }
}

void BookView::lift(Direction direction, bool byTopCorner) {
    const Vec2 corner = pageSize() * Vec2{sideOf(direction), byTopCorner ? 0.5F : -0.5F};
    turn_ = Turn{direction, corner, corner};
    layOut();
    for (int sheet = 0; sheet < kFlapShadowSheets; ++sheet) {
        const float margin = kFlapShadowStep * static_cast<float>(sheet);
        flapShadow_->child(sheet).setSize(pageSize() + Vec2{margin, margin});
        // The sheets lie where the under side's face does, across from the corner, because the
        // same curl bends both.
        flapShadow_->child(sheet).setAnchoredPosition({-corner.x / 2, 0});
    }
    // Shapes the layers at once; they would otherwise keep the bend of the last turn until the
    // first move.
    carryCorner(corner);
}

void BookView::carryCorner(Vec2 to) {
    turn_->carriedTo = to;
    const Curl curl(turn_->corner, to);
    curl.shapeUpperSide(*upperSide_->get<Bend>());
    curl.shapeUnderSide(*underSide_->get<Bend>());
    castShadows(curl);
}

void BookView::castShadows(const Curl& curl) {
    curl.shapeUnderSide(*flapShadow_->get<Bend>());
    flapShadow_->get<CanvasGroup>()->alpha = curl.lift();

    const Ref<Image> cast = turn_->direction == Direction::Forward ? forwardShadow : backwardShadow;
    for (const Ref<Node>& shadow : foldShadows_->children()) {
        // Without a shadow for this direction, `cast` is null and the other one is hidden.
        shadow->setShown(shadow->get<Image>() == cast);
        shadow->setAnchoredPosition(curl.fold());
        // `atan2` gives radians, and the division turns them into degrees.
        shadow->setLocalRotation({0, 0, std::atan2(curl.across().y, curl.across().x) / kRadiansPerDegree});
        // Twice the page's diagonal is long enough to cross the page at any angle of the fold.
        shadow->setSize({curl.radius() * kShadowPerRadius, 2 * length(pageSize())});
    }
}

void BookView::glide(bool turnsOver, float seconds, float arc) {
    const Vec2 from = turn_->carriedTo;
    // Turning over mirrors the corner across the spine, from (400, -300) to (-400, -300); falling
    // back returns it to where it began.
    const Vec2 to = turn_->corner * Vec2{turnsOver ? -1.0F : 1.0F, 1};
    const auto step = [=, this](float share) {
        // The sine is 0 at both ends, so the arc leaves them in place, and 1 halfway: a commanded
        // turn of a page 600 high rises by 240.
        carryCorner(mix(from, to, share) + Vec2{0, arc * std::sin(share * kPi)});
    };
    tween::value(this, 0, 1, seconds, step).ease(Ease::InOutSine).then(this, [=, this] { settle(turnsOver); });
}

void BookView::settle(bool turnedOver) {
    if (turnedOver) {
        // The direction is read before the turn state is cleared, and `layOut` needs it cleared to
        // lay the faces at rest.
        currentPaper += turn_->direction == Direction::Forward ? 1 : -1;
    }
    turn_.reset();
    layOut();
    // Emitted last, so that a listener finds the book at rest and may start the next turn.
    settled.emit(turnedOver);
}

void BookFlipper::describe(Schema& schema) {
    schema.optional("direction", &BookFlipper::direction).choices("forward backward");
    schema.optional("seconds", &BookFlipper::seconds);
    schema.operation("start", &BookFlipper::start);
}

void BookFlipper::start() {
    // Nothing is emitted when the book refuses, as it does in the middle of another turn or at its
    // end.
    if (get<BookView>()->turn(direction, seconds)) {
        started.emit();
    }
}

} // namespace engine
