/*
 * Deals the word buttons for a question, flies the right one to its place and runs the review at
 * the end. A right tap and a reveal both go through `fly`, which also books the change to the next
 * question. When the steps are over, `showEnding` picks one of two endings, and both meet in
 * `finish`. The deals depend on the slots that `callSettings` notes, so it has to run before the
 * first question.
 */
#include "templates/steps/WordButtonLesson.h"

#include "core/Brige.h"
#include "core/feedback/motions.h"
#include "core/nodeLists.h"

namespace lessons {

void WordButtonLesson::describe(Schema& schema) {
    StepLesson::describe(schema);
    schema.required("words", &WordButtonLesson::words);
    schema.required("btnWords", &WordButtonLesson::btnWords);
    schema.optional("btnFullClick", &WordButtonLesson::btnFullClick);
    schema.optional("lockPosRandom", &WordButtonLesson::lockPosRandom);
    schema.optional("actionFinishs", &WordButtonLesson::actionFinishs);
    schema.optional("mcBroad", &WordButtonLesson::mcBroad);
    schema.optional("babycry", &WordButtonLesson::babycry);
    // `askQuestion` books this by its name, so the two strings must stay equal.
    schema.operation("setPosClear", &WordButtonLesson::setPosClear);
}

void WordButtonLesson::callSettings() {
    StepLesson::callSettings();
    if (btnFullClick.empty()) {
        btnFullClick = btnWords;
    }
    // Read after the fallback above, or a scene without `btnFullClick` would have no slots, and
    // before a deal moves the buttons away from their authored places.
    _PosBtn = localPositionsOf(btnFullClick);
    if (babycry) {
        babycry->hide();
    }
}

void WordButtonLesson::askQuestion(int question) {
    if (const List<Ref<Node>> three = threeFor(question); three.empty()) {
        setPosBegin();
    } else {
        dealThree(three);
    }
    // With a wait, the buttons travel first and hidden ones come back into sight later. Without
    // one, they are shown while a timed deal may still be moving them.
    if (buttons_.deal.showsAfter > 0) {
        performAfter("setPosClear", buttons_.deal.showsAfter);
    } else {
        setPosClear();
    }
}

void WordButtonLesson::setPosBegin() {
    if (lockPosRandom) {
        return;
    }
    const ButtonDeal& deal = buttons_.deal;
    // Button i goes to slot `_randoms[i]`: with the order 2, 0, 1, button 0 takes slot 2, button 1
    // slot 0 and button 2 slot 1. The loop runs to `ITEMMAX`, so `btnFullClick` needs at least one
    // button for each question.
    for (int i = 0; i < ITEMMAX; ++i) {
        // Both must be zero for the instant move. A deal of 0 seconds with a delay of 1 still goes
        // through the tween, which keeps the delay.
        if (deal.seconds <= 0 && deal.delay <= 0) {
            btnFullClick[i]->setLocalPosition(_PosBtn[_randoms[i]]);
        } else {
            tween::moveLocal(btnFullClick[i], _PosBtn[_randoms[i]], deal.seconds).ease(deal.ease).after(deal.delay);
        }
    }
}

List<Vec3> WordButtonLesson::threeSlots() const {
    constexpr int kThree = 3;
    List<Vec3> slots;
    for (int slot = 0; slot < std::min(kThree, _PosBtn.count()); ++slot) {
        slots.push_back(_PosBtn[slot]);
    }
    return slots;
}

void WordButtonLesson::dealThree(const List<Ref<Node>>& three) {
    // Parking comes first, so that the three set out from there and the others are left behind.
    // `lockPosRandom` has no say in this deal.
    parkAll(btnFullClick);
    const ButtonDeal& deal = buttons_.threeDeal;
    const List<Vec3> slots = threeSlots();
    for (int slot = 0; slot < std::min(three.count(), slots.count()); ++slot) {
        tween::moveLocal(three[slot], slots[slot], deal.seconds).ease(deal.ease).after(deal.delay);
    }
}

void WordButtonLesson::setPosClear() {
    for (int i = 0; i < ITEMMAX; ++i) {
        btnFullClick[i]->show();
    }
}

void WordButtonLesson::fly(Ref<Node> button, int question, bool wasFound) {
    const ButtonFlight flight = flightOf(question, wasFound);
    // Everything that the landing needs is taken now: by then the lesson may have gone on to the next question.
    const auto land = [this, button, question, wasFound, flight] {
        const auto putAway = [button, shrinks = flight.shrinks] {
            if (shrinks) {
                // `setPosClear` shows a button but does not touch its scale, so a shrunk one keeps
                // its zero size through later deals unless something else restores it.
                button->setLocalScale(0);
            } else {
                button->hide();
            }
        };
        // A negative `lingers`, such as `kStays`, matches neither branch, and the button remains
        // where it landed.
        if (flight.lingers == 0) {
            putAway();
        } else if (flight.lingers > 0) {
            after(flight.lingers, putAway);
        }
        showAnswer(question, wasFound);
    };
    tween::move(button, placeOf(question)->position(), flight.seconds)
        .ease(flight.ease)
        .after(flight.delay)
        .then(this, land);
    // Counted from now and not from the landing. A delay of 1 and a flight of 2 land after 3
    // seconds, so a `changeAfter` of 4 leaves 1 second for the answer before the lesson moves on.
    changeSceneAfter(flight.changeAfter);
}

void WordButtonLesson::moveMarkOntoTapped(float seconds) {
    tween::move(check, clickGame->position(), seconds);
}

Tween WordButtonLesson::fadeInTwice(Ref<Node> node, float delay, float seconds) {
    return fadeInAfresh(node, delay, seconds).ease(Ease::InSine).repeat(2);
}

void WordButtonLesson::showEnding() {
    // Filled before the choice, because `ending(false)` takes its review from it. With 5
    // questions, 5 found give the full ending and 4 the other, unless `hasOneEnding` settles it.
    _process = foundQuestions();
    if (buttons_.hasOneEnding || _process.count() == ITEMMAX) {
        finishReplay();
    } else {
        finishTryagain();
    }
}

void WordButtonLesson::finishReplay() {
    finish(ending(true), [this](int question) { showEnd(question); });
}

void WordButtonLesson::finishTryagain() {
    finish(ending(false), [this](int question) { showEndTryAgain(question); });
}

StepEnding WordButtonLesson::ending(bool isAllRight) const {
    if (isAllRight) {
        return {.review = {.questions = _randoms}, .caption = config::REPlAY, .tellsHost = true};
    }
    return {.review = {.questions = _process}, .caption = "TryAgain", .showsCrying = true};
}

void WordButtonLesson::finish(const StepEnding& end, const std::function<void(int question)>& show) {
    openEndPage();
    if (txtReplay && !end.caption.empty()) {
        txtReplay->setText(end.caption);
    }
    // `end` is captured by value: this runs when the replay button appears, long after the
    // caller's ending is gone.
    review(end.review, show).then([this, end] {
        if (end.showsCrying && babycry) {
            babycry->show();
        }
        if (end.tellsHost) {
            tellHost(*this, config::Delay);
        }
    });
}

void WordButtonLesson::openEndPage() {
    setPosBegin();
    // With a wait set, buttons that are hidden by now stay hidden through the ending.
    if (buttons_.deal.showsAfter <= 0) {
        setPosClear();
    }
    hideReviewPictures();
    if (!buttons_.endsOnPlayPage) {
        checkScene(kEndPage);
    }
    if (mcBroad) {
        slideBoardAway();
    }
}

void WordButtonLesson::slideBoardAway() {
    // Keeps its height and waits as long as it then slides, so it arrives two `config::MOVE` after
    // the end opens.
    BrigeTween::move(mcBroad, {kBoardAwayX, mcBroad->position().y, 0}, config::MOVE).after(config::MOVE);
}

void WordButtonLesson::hideReviewPictures() {
    hideAll(actionFinishs);
}

} // namespace lessons
