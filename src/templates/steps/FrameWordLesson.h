#pragma once

#include "templates/steps/WordButtonLesson.h"

namespace lessons {

/// A gap in the scene that waits for its word. It glows while its question is asked, and writes the word with a
/// flourish once the word has come. Both animations stand still on their first pose until they are played.
class FrameWord final : public Component {
public:
    static void describe(Schema& schema);

    void showEffectBegin() { _focusAnimator->speed = 1; }
    void StopEffectBegin() { standStill(_focusAnimator); }
    void showEffectResult() { _focuseffect->speed = 1; }
    void stopEffectResult() { standStill(_focuseffect); }
    void showText() { txtView->node().show(); }

    Ref<Node> focus;    ///< The glow.
    Ref<Node> effect;   ///< The flourish.
    Ref<Label> txtView; ///< The word, written in by the lesson and hidden until it is given.

private:
    /// Runs once the lesson has written the words.
    void onStart() override;
    static void standStill(const Ref<Animator>& animator);

    Ref<Animator> _focusAnimator;
    Ref<Animator> _focuseffect;
};

/// Word buttons and, in the scene, a frame for each question's word. The frame of the question glows; the right word
/// flies onto it and the frame writes it, and the sentence is read.
class FrameWordLesson : public WordButtonLesson {
public:
    static void describe(Schema& schema);

    List<Ref<Node>> framewords; ///< Each question's frame, with its `FrameWord`.
    List<Ref<Node>> Pos;        ///< Where each question's word lands.

protected:
    /// The flights of the right word, found and given; and how long the mark takes to reach a tapped button, right
    /// and wrong.
    FrameWordLesson(ButtonFlight found, ButtonFlight revealed, float rightMarkSeconds, float wrongMarkSeconds);

    /// Reads the sentence of a question whose word has just been written.
    virtual void readSentence(int question, bool wasFound) = 0;

    Ref<Node> placeOf(int question) const override { return Pos[question]; }
    void callSettings() override;
    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void revealAnswer(int question) override;
    void showAnswer(int question, bool wasFound) override;
    void leaveQuestion(int question) override;

    List<Ref<FrameWord>> _framewords;

private:
    float rightMark_;
    float wrongMark_;
};

} // namespace lessons
