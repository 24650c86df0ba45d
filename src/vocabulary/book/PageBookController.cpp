/*
 * Runs the book as a cycle of reading, waiting for input and moving on. Swipes, buttons and pulled
 * corners are accepted only while `done` is set; a page's TuVung clears it through
 * _unActiveHotSpot() when a reading begins and sets it again through _activeHotSpot() at the end.
 * A move either shifts the book to the other side of the same spread or turns a paper, depending
 * on `_updatePages`. Both ways lay out the faces for the direction first and end in a new reading.
 * Reaching the last page also starts the message to the host.
 */
#include "vocabulary/book/PageBookController.h"

#include "core/Brige.h"
#include "core/config.h"
#include "core/sound/PauseGame.h"
#include "core/sound/SoundManagerHalk.h"
#include "vocabulary/book/TuVung.h"

#include <cmath>

namespace lessons {

namespace {

constexpr int kPageSound = 0;
constexpr int kRepeatSound = 1;
constexpr float kSecondsToFirstReading = 0.2F;
constexpr float kShiftSeconds = 0.35F;
constexpr float kIdleSeconds = 7;
constexpr float kHintSeconds = 2;
// For a swipe of length 1 this allows 30 degrees to either side of an axis. A drag of (-80, 30)
// becomes about (-0.94, 0.35) and counts as left; (-60, -60) becomes (-0.71, -0.71) and counts as
// nothing.
constexpr float kMostStray = 0.5F; ///< How much of a swipe of length 1 may lie across its direction.

void playEffect(int effect) {
    SoundManagerHalk::instance->PlayFxSound(effect);
}

} // namespace

ENGINE_COMPONENT(PageBookController, "PageBookController");
ENGINE_COMPONENT(WEBGL_NextPrevious, "WEBGL_NextPrevious");

void PageBookController::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.optional("timeDelayGameOver", &PageBookController::timeDelayGameOver);
    schema.required("shadow", &PageBookController::shadow);
    schema.required("shadowLTR", &PageBookController::shadowLTR);
    schema.required("Finger", &PageBookController::Finger);
    schema.required("VitriFingerMoveTo", &PageBookController::VitriFingerMoveTo);
    schema.operation("setVitriRight", &PageBookController::setVitriRight);
    schema.operation("setVitriLeft", &PageBookController::setVitriLeft);
    schema.operation("WEBGL_TouchRight", &PageBookController::WEBGL_TouchRight);
    schema.operation("WEBGL_TouchLeft", &PageBookController::WEBGL_TouchLeft);
}

void PageBookController::onCreate() {
    instance = this;
    book_ = get<BookView>();
    book_->mayGrab = [self = Ref<PageBookController>(this)](Direction direction) {
        return self && self->done && self->mayTurn(direction);
    };
    // A pulled corner does not pass through flip(), so the turn is prepared here. Turns made by
    // flip() get their sound from the flipper's signal below.
    book_->grabbed.connect(this, [this](Direction direction) {
        prepareTurn(direction);
        playEffect(kPageSound);
    });
    book_->settled.connect(this, [this](bool turnedOver) { onSettled(turnedOver); });
    get<BookFlipper>()->started.connect(this, [] { playEffect(kPageSound); });
}

void PageBookController::onStart() {
    posStartFinger = Finger->localPosition();
    // xFor() mirrors this value for the left side, so it has to be read before the book is first
    // shifted.
    anchoredPosStart = node().anchoredPosition().x;
    for (int paper = 0; paper < book_->papers.count(); ++paper) {
        setPaperShown(paper, false);
    }
    book_->papers[book_->currentPaper].front->show();
    // No paper settles before the first page, so its reading is started by hand. Until it ends
    // `done` is false and swipes do nothing.
    after(kSecondsToFirstReading, [this] { readVisiblePage(); });
}

void PageBookController::onPointerDown(const Pointer& pointer) {
    beginInput();
    firstPressPos = pointer.position;
}

void PageBookController::onPointerUp(const Pointer& pointer) {
    if (checkDownHotPot) {
        return;
    }
    secondPressPos = pointer.position;
    currentSwipe = normalized(secondPressPos - firstPressPos);
    const bool isSideways = std::abs(currentSwipe.y) < kMostStray;
    if (currentSwipe.y < 0 && std::abs(currentSwipe.x) < kMostStray) {
        if (done) {
            playEffect(kRepeatSound);
            readVisiblePage();
        }
    } else if (isSideways && currentSwipe.x < 0) {
        logDebug("swipe left");
        goForward();
    } else if (isSideways && currentSwipe.x > 0) {
        logDebug("swipe right");
        goBackward();
    }
}

void PageBookController::WEBGL_TouchRight() {
    beginInput();
    goForward();
}

void PageBookController::WEBGL_TouchLeft() {
    beginInput();
    goBackward();
}

// With the left side shown, the next page is already on the right of the same spread, so the book
// only shifts. At currentPaper 2 that goes from page 2 - 1 = 1 to page 2, and the next call turns
// the paper.
void PageBookController::goForward() {
    if (done && _updatePages) {
        playEffect(kPageSound);
        setVitriRight();
    } else if (done && mayTurn(Direction::Forward)) {
        flip(Direction::Forward);
    }
}

void PageBookController::goBackward() {
    if (done && !_updatePages && book_->currentPaper > 0) {
        playEffect(kPageSound);
        setVitriLeft();
    } else if (done && mayTurn(Direction::Backward)) {
        flip(Direction::Backward);
    }
}

// A paper turns forward only from the right side and backward only from the left; from the other
// side a shift comes first. With 5 papers the last forward turn starts at position 3.
bool PageBookController::mayTurn(Direction direction) const {
    return direction == Direction::Forward ? !_updatePages && pagePosition() < book_->papers.count() - 1
                                           : _updatePages && pagePosition() > 0;
}

void PageBookController::flip(Direction direction) {
    prepareTurn(direction);
    BookFlipper& flipper = *get<BookFlipper>();
    flipper.direction = direction;
    flipper.start();
}

void PageBookController::prepareTurn(Direction direction) {
    // Locks input for the whole turn. The reading that follows unlocks it, or onSettled() does if
    // the paper falls back.
    done = false;
    layOutFor(direction);
    node().setAnchoredPosition({xFor(direction), node().anchoredPosition().y});
    showFacesFor(direction);
}

void PageBookController::onSettled(bool turnedOver) {
    // A paper that fell back starts no reading, so the unlocking and the idle timer that a reading
    // would bring are done here.
    if (!turnedOver) {
        _activeHotSpot();
        _playCortinFinger();
        return;
    }
    // With currentPaper 3 this picks paper 3 after a forward turn and paper 2 after a backward
    // one, or paper 1 if checkDownHotPot is still set. One of its faces needs a TuVung, as only a
    // reading unlocks the book again.
    const int papersBack = doingRightToLeft ? 0 : checkDownHotPot ? 2 : 1;
    const BookView::Paper& paper = book_->papers[book_->currentPaper - papersBack];
    for (const Ref<Node>& face : {paper.front, paper.back}) {
        if (const auto reader = face->get<TuVung>()) {
            reader->ReadContent();
        }
    }
}

void PageBookController::setVitriRight() {
    changeSide(Direction::Forward);
}

void PageBookController::setVitriLeft() {
    changeSide(Direction::Backward);
}

void PageBookController::changeSide(Direction direction) {
    logDebug(book_->currentPaper);
    dropHint();
    checkDownHotPot = true;
    layOutFor(direction);
    const bool isLeft = direction == Direction::Backward;
    // The faces must be laid out and `_updatePages` set before the reading, which picks its page
    // by both. A call for the side already shown reads nothing.
    if (std::exchange(_updatePages, isLeft) != isLeft) {
        readVisiblePage();
    }
    tween::moveRectX(node(), xFor(direction), kShiftSeconds).ease(Ease::OutQuad);
    showFacesFor(direction);
}

void PageBookController::layOutFor(Direction direction) {
    const bool isForward = direction == Direction::Forward;
    // Exchanging twice would undo itself, so the faces are exchanged only when the direction
    // differs from the last one. showpagePro() does not touch this flag; a call from elsewhere
    // would leave the two out of step.
    if (std::exchange(doingRightToLeft, isForward) != isForward) {
        showpagePro();
        book_->layOut();
    }
    shadow->setEnabled(isForward);
    shadowLTR->setEnabled(!isForward);
}

void PageBookController::showpagePro() {
    for (BookView::Paper& paper : book_->papers) {
        std::swap(paper.front, paper.back);
    }
}

// At currentPaper 3, forward hides paper 2 and shows 3 and 4; backward hides 4 and shows 1, 2 and
// 3. Backward from 0 or 1 just makes sure of paper 0. Indices past either end are ignored by
// setPaperShown().
void PageBookController::showFacesFor(Direction direction) {
    const int current = book_->currentPaper;
    if (direction == Direction::Forward) {
        setPaperShown(current - 1, false);
        setPaperShown(current, true);
        setPaperShown(current + 1, true);
    } else if (current >= 2) {
        setPaperShown(current + 1, false);
        for (int paper = current - 2; paper <= current; ++paper) {
            setPaperShown(paper, true);
        }
    } else {
        setPaperShown(0, true);
    }
}

void PageBookController::setPaperShown(int paper, bool shown) {
    if (book_->papers.hasIndex(paper)) {
        book_->papers[paper].front->setShown(shown);
        book_->papers[paper].back->setShown(shown);
    }
}

float PageBookController::xFor(Direction direction) const {
    return direction == Direction::Forward ? anchoredPosStart : -anchoredPosStart;
}

int PageBookController::pagePosition() const {
    return book_->currentPaper - (_updatePages ? 1 : 0);
}

// On the left side the page is a back, because the exchange has put the authored front there. At
// currentPaper 3 that is the back of paper 2. The face must have a TuVung.
void PageBookController::readVisiblePage() {
    const BookView::Paper& paper = book_->papers[pagePosition()];
    (_updatePages ? paper.back : paper.front)->get<TuVung>()->ReadContent();
}

void PageBookController::_unActiveHotSpot() {
    done = false;
    get<Image>()->catchesPointer = false;
    book_->leftHotSpot->hide();
    book_->rightHotSpot->hide();
}

void PageBookController::_activeHotSpot() {
    done = true;
    get<Image>()->catchesPointer = true;
    const bool isLast = pagePosition() == book_->papers.count() - 1;
    // On the last page both corners go, yet `done` is set, so swiping back or hearing the page
    // again still works.
    book_->leftHotSpot->setShown(!isLast && pagePosition() > 0);
    book_->rightHotSpot->setShown(!isLast);
    // The order of the test matters: the flag may be set only on the last page, or the first
    // reading would use it up.
    if (isLast && !std::exchange(hasEnded_, true)) {
        run(DelayGameOver());
    }
}

Routine PageBookController::DelayGameOver() {
    logDebug("Game Over");
    co_await waitSeconds(timeDelayGameOver);
    node().getOrAdd<Brige>();
    tellHost(*this, config::Delay);
}

void PageBookController::beginInput() {
    dropHint();
    checkDownHotPot = false;
}

// Stopping the routine is not enough: after the idle time the finger moves by a tween, which has
// to be cancelled separately. changeSide() calls this rather than beginInput(), because it needs
// checkDownHotPot to be set.
void PageBookController::dropHint() {
    _stopCortinFinger();
    tween::cancel(Finger);
    Finger->hide();
}

void PageBookController::_playCortinFinger() {
    _stopCortinFinger();
    cortinFinger = run(hint());
}

Routine PageBookController::hint() {
    co_await waitSeconds(kIdleSeconds);
    // The last hint may have left the finger at its goal or halfway.
    Finger->setLocalPosition(posStartFinger);
    Finger->show();
    tween::moveLocal(Finger, VitriFingerMoveTo->localPosition(), kHintSeconds).ease(Ease::OutQuad).then(this, [this] {
        Finger->hide();
    });
}

void WEBGL_NextPrevious::describe(Schema& schema) {
    schema.operation("NextPage", &WEBGL_NextPrevious::NextPage);
    schema.operation("PreviousPage", &WEBGL_NextPrevious::PreviousPage);
    schema.operation("PausePage", &WEBGL_NextPrevious::PausePage);
}

void WEBGL_NextPrevious::PausePage() {
    // Judged by the clock and not by the flag, so a press while the clock is stopped by anything
    // else lets the game go on.
    isPaused_ = gameClock().timeScale() > 0;
    gameClock().setTimeScale(isPaused_ ? 0 : 1);
    AudioChannel& music = *node().child(0).get<AudioChannel>();
    if (isPaused_) {
        SoundManagerHalk::instance->PauseFxAndMusic();
        music.pause();
        return;
    }
    SoundManagerHalk::instance->PlayFxAndMusic();
    music.resume();
    // Resuming does not start music that was never playing, so it is started here.
    if (!music.isPlaying()) {
        music.play();
    }
}

void WEBGL_NextPrevious::onDestroy() {
    // Ends only a pause that this component began; otherwise the clock is left alone.
    if (isPaused_) {
        endOwnPause();
    }
}

} // namespace lessons
