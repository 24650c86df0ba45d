#pragma once

#include "engine/ui/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "minigames/panels/AnimatedPanel.h"
#include "minigames/sentencequiz/sentenceLabels.h"

namespace lessons {

/// The sentence quiz. Word buttons slide in, a sentence with a blank rises, and the word that the child taps flies into
/// the blank. After two misses the right word flies in by itself. Every word is asked once, in random order, and then
/// the host is told. This panel stays in view and is never pushed; the sentences' pictures come and go on `GameGui`.
class PlayPanel final : public AnimatedPanel {
public:
    static constexpr int kNoAnswer = -1;

    static void describe(Schema& schema);

    /// Puts every word back among those to ask, and opens the first lesson.
    void startGame();
    /// Draws the next `answer`, and returns its index, or `kNoAnswer` when all have been asked.
    int randomLesson();
    /// Asks for `answer`.
    void showContoller();
    void resetController() const { test->setEnabled(true); }
    void performSelectAnswer() { acceptTaps(true); }
    void onSuggestionSelect(int suggestionIndex);
    /// Flips the switch for all sound.
    void setMusic();
    void setBgMusic();

    static inline Ref<PlayPanel> instance;

    List<std::string> answers;
    List<Ref<Button>> buttons;          ///< In the order of `answers`. Each has a `MoveLeftAnimation`.
    Ref<ColumnLayout> test;             ///< Lays the buttons out. It is off during a lesson.
    Ref<ExchangeAnimaiton> answerPanel; ///< Raises the sentence. Its node has the `AnswerSentance`.
    Ref<MoveAnswer> moveAnswer;
    Ref<Node> answerFiel; ///< The blank.
    Ref<Node> rightIcon;  ///< Both marks are hidden, and clear.
    Ref<Node> wrongIcon;
    List<Picture> musicImgs; ///< On and off.
    List<Picture> bgmImgs;
    Ref<Image> musicBtnImage;
    Ref<Image> bgmBtnImage;
    Ref<Node> wellDone; ///< Hidden scenery that is shown after the last sentence.

    int limitAnswerTimes = 2;  ///< Tries before the answer is shown.
    float waitForNextTurn = 3; ///< Seconds.
    float duration = 0.3F;     ///< Of a slide, and from one button's to the next.
    float duration_1 = 0.5F;   ///< Of the word's flight, and of the pause before the sentence rises.
    float up = 30;             ///< The risen sentence's local y.
    float left = -200;         ///< The buttons' local x once they have slid in.

private:
    void onCreate() override;

    Routine slideIn();
    void flyChosenWord();
    void showResult();
    void blink(Node& mark, PanelAction next);
    void nexTurn();
    void correctAnswer();
    Routine finishLesson(float pause);
    /// Hides the marks and parks the flying word.
    void clearAttempt() const;
    void acceptTaps(bool accepts) { panel().catchesPointer = accepts; }

    Ref<AnswerSentance> sentence;
    std::string answer;
    List<std::string> answerCollection; ///< The words that have not been asked yet.
    int rightAnswerIndex = kNoAnswer;
    int selectedAnswerIndex = kNoAnswer;
    int answerTimes = 0;
    int musicClickTimes = 0; ///< For both switches, 0 is on and 1 is off.
    int bgmClickTimes = 0;
};

} // namespace lessons
