#pragma once

#include "templates/steps/StepLesson.h"
#include "templates/steps/stepButtons.h"

namespace lessons {

/// An animal to tap. It remembers whether it was found or given up, and looks so from then on.
class StartersClick0101 final : public StepAnswerButton {
public:
    static void describe(Schema& schema);

    void giveUp();
    /// After a wrong tap on it: cheering under its name, sad, or at ease.
    void showLastingState();

    bool click = false;   ///< It has been found.
    std::string NameWord; ///< "win" once it is found, "Fail" once it is given up.
    Ref<Label> txtName;

private:
    void onFound() override;
};

/// Listen and tap: a word is said again and again until the child taps its animal. At the end the animals come back one
/// by one, cheering or sad. The host is not told.
class PreStarts01_01 final : public StepLesson {
public:
    PreStarts01_01();

    static void describe(Schema& schema);

    void startStaticAnimal(std::string_view nameNormal);

    Ref<Node> soundRead;       ///< The speaker icon. Its animator has the state "soundRead".
    Ref<Node> help;            ///< Hidden at the end.
    List<std::string> content; ///< The words, which are also the animals' names.
    List<Ref<Node>> scenes;    ///< The animals. Their animators have the states "normal", "win" and "sad".
    List<Ref<Label>> txtWords; ///< Where each word is written once its animal is found.
    Ref<Label> _txtCurrent;    ///< Scenes may set it; it has no effect.

private:
    int questionCount() const override { return content.count(); }
    std::string answerTo(int question) const override { return content[question]; }
    void callSettings() override;
    void startBegin() override;
    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void askAgain(int question) override;
    void revealAnswer(int question) override;
    void showEnding() override;

    void readLoopSound();
    void stopAsking();
    void showEnd(int question);

    List<Tween> _learnTween; ///< A pulse for each page, paused.
};

} // namespace lessons
