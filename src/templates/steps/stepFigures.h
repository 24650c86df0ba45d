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

/// Holds a question's picture back until the question is done.
class HeldPicture : public Component {
public:
    static void describe(Schema& schema);

    void showGame();
    void hideGame();

    Ref<Node> gameShow; ///< Set by the `TalkingCat`.
};

/// A talking cat that pops in with its speech bubble, and a picture of what each question is about, which a
/// `HeldPicture` on the same node holds back.
class TalkingCat : public Component {
public:
    static void describe(Schema& schema);

    /// Hides the other pictures, and shows that one or hands it to the `HeldPicture`; the cat pops in and talks.
    void playGame(int stt);
    void Speak();
    /// The cat stands still where it is.
    void StopSpeak();

    Ref<Node> catSpeak; ///< Its animator has the talking loop "catWhite".
    Ref<Node> popup;    ///< The cat's bubble.
    List<Ref<Node>> actions;

protected:
    /// A cat that is not `talksAsItComes` only takes its talking pose as it comes, and stands still until `Speak`.
    explicit TalkingCat(float bubbleAfter, bool talksAsItComes = true)
        : bubbleAfter_(bubbleAfter), talksAsItComes_(talksAsItComes) {}

private:
    void onStart() override;

    float bubbleAfter_; ///< Seconds from the question to the bubble's growth.
    bool talksAsItComes_;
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
