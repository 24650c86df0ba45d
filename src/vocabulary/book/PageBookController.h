#pragma once

#include "core/Prelude.h"
#include "engine/widgets/book/BookView.h"

namespace lessons {

/// A picture book that is read aloud, one page on the screen at a time. The child swipes left for the next page, right
/// for the last one and down to hear the page again, or turns a page by its corner. The host is told after the last.
///
/// A page is a paper's face with a `TuVung`; its other face may be blank. Going forward the pages lie on the right.
/// Going backward every paper's faces are exchanged and the book is shifted, so that they lie on the left.
class PageBookController final : public Component {
public:
    static void describe(Schema& schema);

    /// Shift the book to that side of the spread.
    void setVitriRight();
    void setVitriLeft();
    /// The next page and the previous one, for buttons.
    void WEBGL_TouchRight();
    void WEBGL_TouchLeft();
    /// Exchanges the two faces of every paper.
    void showpagePro();

    // For the page readers.
    void _unActiveHotSpot();
    void _activeHotSpot();
    void _playCortinFinger();
    void _stopCortinFinger() { cortinFinger.stop(); }

    static inline Ref<PageBookController> instance;

    float timeDelayGameOver = 1.5F; ///< Seconds from the last reading until the book is over.
    Ref<Image> shadow;              ///< The book's, for forward turns.
    Ref<Image> shadowLTR;           ///< For backward turns.
    Ref<Node> Finger;               ///< The hint for a child who has been idle.
    Ref<Node> VitriFingerMoveTo;
    bool done = false; ///< A page has been read, and input is accepted.

private:
    using Direction = BookView::Direction;

    void onCreate() override;
    void onStart() override;
    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;

    void goForward();
    void goBackward();
    bool mayTurn(Direction direction) const;
    void flip(Direction direction);
    void prepareTurn(Direction direction);
    void onSettled(bool turnedOver);

    void changeSide(Direction direction);
    void layOutFor(Direction direction);
    void showFacesFor(Direction direction);
    void setPaperShown(int paper, bool shown);
    float xFor(Direction direction) const;
    int pagePosition() const;
    void readVisiblePage();

    void beginInput();
    void dropHint();
    Routine hint();
    Routine DelayGameOver();

    Ref<BookView> book_;
    Vec3 posStartFinger;
    float anchoredPosStart = 0;   ///< The book's x with the right side shown. The left side is at its negative.
    bool _updatePages = false;    ///< The left side is shown.
    bool doingRightToLeft = true; ///< The faces are as they were authored.
    bool checkDownHotPot = false; ///< The side has changed since the finger went down, so its release is no swipe.
    RunningRoutine cortinFinger;
    Vec2 firstPressPos;
    Vec2 secondPressPos;
    Vec3 currentSwipe;
    bool hasEnded_ = false; ///< The last page may be read again, but the host is told once.
};

/// The book's optional buttons. Its first child has the channel of the background music.
class WEBGL_NextPrevious final : public Component {
public:
    static void describe(Schema& schema);

    void NextPage() { PageBookController::instance->WEBGL_TouchRight(); }
    void PreviousPage() { PageBookController::instance->WEBGL_TouchLeft(); }
    /// Stops game time and the sounds, or lets them go on.
    void PausePage();

private:
    void onDestroy() override;

    bool isPaused_ = false;
};

} // namespace lessons
