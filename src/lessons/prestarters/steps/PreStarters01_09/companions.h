#pragma once

#include "templates/steps/stepFigures.h"

// What `PreStarters01_09` looks for on its own node.
namespace lessons {

/// The figure that asks the questions.
class controlBox final : public WindowFigure {};

/// For each question, a picture before it is done and one after.
class DonePictures : public Component {
public:
    static void describe(Schema& schema);

    /// Swaps the question's pictures, with a flourish.
    void showYesDone(int question);

    List<Ref<Node>> showBegin;
    List<Ref<Node>> showYes;
    Ref<Node> effect; ///< The flourish.

private:
    void onCreate() override;
    virtual void tidyUpLater(Ref<Node> picture) = 0;
};

/// The new picture stays.
class ShowWhenYes final : public DonePictures {
public:
    static void describe(Schema& schema);

    void turnOffEffect() { effect->hide(); }

private:
    void tidyUpLater(Ref<Node> picture) override;
};

/// The new picture leaves after a while, and nothing takes its place.
class showYesWithScene final : public DonePictures {
    static constexpr float TIMESPEED = 3;

    void tidyUpLater(Ref<Node> picture) override;
};

/// A star that jumps to the thing that was done last.
class controlEffectStar final : public Component {
public:
    static void describe(Schema& schema);

    /// Does nothing unless there are two targets or more.
    void callPos(int question);

    Ref<Node> star;
    List<Ref<Node>> PosTarget;
};

/// The sentence under the cards of the review.
class PopUpFinish final : public Component {
public:
    static void describe(Schema& schema);

    void readContent(const std::string& text) { txtContent->setText(text); }

    Ref<Label> txtContent;
    Ref<Node> popupShow; ///< Scenes may set it; it has no effect.
};

} // namespace lessons
