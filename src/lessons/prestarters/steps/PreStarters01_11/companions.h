#pragma once

#include "templates/steps/stepFigures.h"

// What `PreStarters01_11` looks for on its own node.
namespace lessons::prestarters0111 {

/// The one who asks from behind a window, with the bubble of the question and the bubble of the review.
class controlPopup final : public WindowFigure {
public:
    static void describe(Schema& schema);

    /// Opens the window and says the sentence.
    void PlayGame(const std::string& text);
    /// Says it again in the review; the window stays as it is.
    void PlayGameEnd(const std::string& text);

    Ref<Label> content;
    Ref<Label> contentEnd;

private:
    void say(Ref<Label> bubble, const std::string& text);
};

/// Two who talk: the first asks, and the second answers with the sentence. Each pair is there twice, in play and in
/// the review; a speaker that is missing is left out.
class ControlSpeak final : public Component {
public:
    static void describe(Schema& schema);

    void PlayGame(const std::string& text);
    void PlayGameEnd(const std::string& text);
    void PlayYes() { both("smile"); }
    void PlayNo() { both("sad"); }
    void Normal() { both("none"); }

    List<Ref<Label>> contents; ///< The first one's bubble, then the second one's.
    List<Ref<Animator>> baby;
    List<Ref<Animator>> babyEnds;
    List<Ref<Label>> contentEnds;

private:
    void talk(const List<Ref<Animator>>& speakers, const List<Ref<Label>>& bubbles, const std::string& text);
    void both(std::string_view mood);
};

/// Carries each answered thing along a curve into a car, and leaves it there.
class MoveToCar final : public Component {
public:
    static void describe(Schema& schema);

    void PlayMove(int item);

    List<Ref<Node>> Item;
    List<Ref<Node>> Pos;  ///< Where each one ends, in the car.
    List<Ref<Node>> pos1; ///< The curve's pull as it leaves.
    List<Ref<Node>> pos2; ///< And as it arrives.
    Ref<Node> shopCar;
};

} // namespace lessons::prestarters0111
