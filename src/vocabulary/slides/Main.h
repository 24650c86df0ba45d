#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The timed slide show: after its start screen the slides follow one another, each for its own time, while buttons
/// pause it or step through it. After the last slide it is back at the start screen. The host hears nothing of it.
class Main final : public Component {
public:
    static void describe(Schema& schema);

    // The buttons.
    void Play();
    void Next();
    void Prev();
    void Pause();
    void Continue();

    List<Ref<Node>> scenes; ///< The slides, each with a `VocabsTween`.
    Ref<Node> begin;        ///< The start screen.
    List<float> timeLines;  ///< Seconds for each slide.
    List<Ref<Node>> btns;   ///< Start, previous, next, pause and continue.
    int _count = 0;         ///< The slide on show, counted from 1.

private:
    void onStart() override;
    void onDestroy() override;

    /// Schedules the advance to every slide after the one on show.
    void Tween();
    void TimelineRun();
    void BeginNext() { Next(); }
    void finish();
    void checkControl();

    void PauseAndPlaySound() { checkReadSoudRepeat(1); }
    void EndCountinue() { checkReadSoudRepeat(2); }
    /// Gives the slide on show its time again, divided by `divisor`.
    void checkReadSoudRepeat(float divisor);

    /// A slide that was shown before starts again only if its second text was read, or with `alwaysAfresh`.
    void showSlide(bool alwaysAfresh);
    void setPaused(bool paused);

    bool isPaused_ = false;
};

} // namespace lessons
