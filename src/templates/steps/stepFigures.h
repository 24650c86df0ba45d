#pragma once

#include "core/Prelude.h"

// The figures that several step lessons have.
namespace lessons {

/// A little one behind a window, who opens it to ask and shuts it after a right answer. Either animator may be missing.
class WindowFigure : public Component {
public:
    static void describe(Schema& schema);

    virtual void Normal() { act("none"); }
    void PlayGame();
    void PlayYes();
    void PlayNo() { act("sad"); }
    void closeDoor() { swing("DoorClose"); }

    Ref<Animator> baby;
    Ref<Animator> window;

private:
    void act(std::string_view mood);
    void swing(std::string_view state);
};

/// A window figure with a twin on the end page, who speaks as each card of the review pops up.
class SpeakingWindowFigure : public WindowFigure {
public:
    static void describe(Schema& schema);

    /// The twin speaks, and a while later the figure at the window calms down.
    virtual void PlayEndSpeak(int question);

    Ref<Animator> babyEnd;

protected:
    void speakAtEnd();
};

/// A picture with a boy and a girl, of whom one is shown. With any other number of figures it does nothing.
class checkView final : public Component {
public:
    static void describe(Schema& schema);

    void ShowMale() { choose(0); }
    void ShowFemale() { choose(1); }

    List<Ref<Node>> choinFemales; ///< The boy, then the girl.

private:
    void choose(int figure);
};

} // namespace lessons
