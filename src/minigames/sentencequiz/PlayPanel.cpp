/*
 * Drives the sentence quiz as a loop between this panel and the lesson panels on GameGui.
 * startGame draws a word and pushes its lesson, and that panel calls showContoller once it has
 * shown, which resets the tries, slides the buttons in and then opens taps. A tapped word flies to
 * the blank, and its landing leads to another try, to the answer being given, or to finishLesson,
 * which draws the next word. One answer index links answers, buttons, the spoken clips and the
 * lesson names, so they must keep the same order.
 */
#include "minigames/sentencequiz/PlayPanel.h"

#include "core/Brige.h"
#include "core/config.h"
#include "minigames/panels/GameGui.h"
#include "minigames/sentencequiz/SoundManagerVorn.h"

namespace lessons {

namespace {

constexpr const char* kBlank = "_______";
// Goes with a limitAnswerTimes of 2: two misses use up tries 1 and 2, and the flight that
// correctAnswer starts is counted as try 3.
constexpr int kTryMadeByGame = 3;
constexpr int kBlinks = 2;
constexpr float kBlinkFadeSeconds = 0.25F;
// World positions that are out of sight.
constexpr float kParkedWordX = 3000;
constexpr float kParkedSentenceY = -100;

SoundManagerVorn& sounds() {
    return *SoundManagerVorn::instance;
}

void openLesson(int answerIndex) {
    // Panel names count from 1, so answer index 0 opens "Lesson1".
    GameGui::instance()->pushPanel(concat("Lesson", answerIndex + 1));
}

/// Tells whether the switch is on now.
bool flipSwitch(int& state, Image& button, const List<Picture>& faces) {
    // The state is also the index into faces: the first press goes from 0 to 1 and shows the off
    // face, the next goes back to 0.
    state = (state + 1) % 2;
    button.picture = faces[state];
    return state == 0;
}

} // namespace

ENGINE_COMPONENT(PlayPanel, "PlayPanel");

void PlayPanel::describe(Schema& schema) {
    AnimatedPanel::describe(schema);
    schema.rank(Rank::Controller);
    schema.required("answers", &PlayPanel::answers);
    schema.required("buttons", &PlayPanel::buttons);
    schema.required("test", &PlayPanel::test);
    schema.required("answerPanel", &PlayPanel::answerPanel);
    schema.required("moveAnswer", &PlayPanel::moveAnswer);
    schema.required("answerFiel", &PlayPanel::answerFiel);
    schema.required("rightIcon", &PlayPanel::rightIcon);
    schema.required("wrongIcon", &PlayPanel::wrongIcon);
    schema.optional("musicImgs", &PlayPanel::musicImgs);
    schema.optional("bgmImgs", &PlayPanel::bgmImgs);
    schema.optional("musicBtnImage", &PlayPanel::musicBtnImage);
    schema.optional("bgmBtnImage", &PlayPanel::bgmBtnImage);
    schema.optional("wellDone", &PlayPanel::wellDone);
    schema.optional("limitAnswerTimes", &PlayPanel::limitAnswerTimes);
    schema.optional("waitForNextTurn", &PlayPanel::waitForNextTurn);
    schema.optional("duration", &PlayPanel::duration);
    schema.optional("duration_1", &PlayPanel::duration_1);
    schema.optional("up", &PlayPanel::up);
    schema.optional("left", &PlayPanel::left);
    schema.operation("onSuggestionSelect", &PlayPanel::onSuggestionSelect);
    schema.operation("performSelectAnswer", &PlayPanel::performSelectAnswer);
    schema.operation("setMusic", &PlayPanel::setMusic);
    schema.operation("setBgMusic", &PlayPanel::setBgMusic);
}

void PlayPanel::onCreate() {
    instance = this;
    sentence = answerPanel->get<AnswerSentance>();
    for (int i = 0; i < buttons.count(); ++i) {
        buttons[i]->node().findBelow<Label>()->setText(answers[i]);
    }
}

void PlayPanel::startGame() {
    answerCollection = answers;
    openLesson(randomLesson());
}

int PlayPanel::randomLesson() {
    if (answerCollection.empty()) {
        return kNoAnswer;
    }
    answer = randomOf(answerCollection);
    answerCollection.remove(answer);
    // indexOf gives the first match, so the words in answers have to differ for each to reach its
    // own lesson.
    const int index = answers.indexOf(answer);
    logDebug("INDEX = ", index);
    return index;
}

void PlayPanel::showContoller() {
    // Taps stay off until slideIn has brought in the last button.
    acceptTaps(false);
    rightAnswerIndex = answers.indexOf(answer);
    sentence->fillSentence(rightAnswerIndex);
    sentence->showCorrectAnswer(kBlank);
    selectedAnswerIndex = kNoAnswer;
    answerTimes = 0;
    // While it is on, the layout decides where the buttons stand, which would conflict with the
    // slide. resetController turns it on again when the lesson panel has hidden.
    test->setEnabled(false);
    run(slideIn());
}

Routine PlayPanel::slideIn() {
    for (const Ref<Button>& button : buttons) {
        button->get<MoveLeftAnimation>()->play(left, duration, {}, {});
        sounds().PlayEffectSound("move");
        // Buttons come one after another: with eight of them and the default times, the sentence
        // starts to rise after 8 × 0.3 + 0.5 = 2.9 seconds.
        co_await waitSeconds(duration);
    }
    co_await waitSeconds(duration_1);

    answerPanel->play(up, duration, {}, {});
    sounds().PlayEffectSound("move");
    acceptTaps(true);
}

void PlayPanel::onSuggestionSelect(int suggestionIndex) {
    sounds().playSuggestion(suggestionIndex);
    selectedAnswerIndex = suggestionIndex;
    flyChosenWord();
}

void PlayPanel::flyChosenWord() {
    moveAnswer->setText(answers[selectedAnswerIndex]);
    moveAnswer->node().setPosition(buttons[selectedAnswerIndex]->node().position());
    // One label serves every flight, so a second tap must not restart it in mid-air. nexTurn opens
    // taps again after a miss.
    acceptTaps(false);
    tween::move(moveAnswer->node(), answerFiel->position(), duration_1).then(this, [this] { showResult(); });
}

void PlayPanel::showResult() {
    ++answerTimes;
    // The index check keeps two values of kNoAnswer from passing as a match.
    if (answers.hasIndex(rightAnswerIndex) && rightAnswerIndex == selectedAnswerIndex) {
        sounds().PlayEffectSound("true");
        if (answerTimes >= kTryMadeByGame) {
            sounds().playSuggestion(rightAnswerIndex);
        }
        sounds().playParralaxEffect("combo");
        blink(*rightIcon, [this] { run(finishLesson(waitForNextTurn)); });
    } else {
        sounds().PlayEffectSound("fail");
        // With a limit of 2, the first miss leads to nexTurn and the second to correctAnswer.
        blink(*wrongIcon, [this] { answerTimes < limitAnswerTimes ? nexTurn() : correctAnswer(); });
    }
}

void PlayPanel::blink(Node& mark, PanelAction next) {
    mark.show();
    // One blink is a fade in and a fade out, so two blinks are 4 fades of 0.25 seconds. After that
    // second the mark is clear again, ready for the next use.
    tween::fade(mark, 1, kBlinkFadeSeconds).pingPong().repeat(2 * kBlinks).then(this, std::move(next));
}

void PlayPanel::nexTurn() {
    clearAttempt();
    acceptTaps(true);
}

void PlayPanel::correctAnswer() {
    // Makes the flight start from the right word's button and sends showResult down its success
    // branch, so the lesson ends the same way as after a right tap.
    selectedAnswerIndex = rightAnswerIndex;
    clearAttempt();
    flyChosenWord();
}

Routine PlayPanel::finishLesson(float pause) {
    clearAttempt();
    sounds().playSpeechSound(selectedAnswerIndex);
    sentence->showCorrectAnswer(answer);
    // Overwrites answer, so the solved sentence has to be filled in before this draw.
    const int next = randomLesson();
    co_await waitSeconds(pause);

    const Vec3 place = sentence->node().position();
    // Moves the solved sentence out of sight, from where slideIn raises it for the next lesson.
    sentence->node().setPosition({place.x, kParkedSentenceY, place.z});
    if (next != kNoAnswer) {
        openLesson(next);
        co_return;
    }
    if (wellDone) {
        wellDone->show();
    }
    tellHost(*this, config::Delay);
}

void PlayPanel::clearAttempt() const {
    rightIcon->hide();
    wrongIcon->hide();
    const Vec3 place = moveAnswer->node().position();
    moveAnswer->node().setPosition({kParkedWordX, place.y, place.z});
}

void PlayPanel::setMusic() {
    sounds().setEnableMusic(flipSwitch(musicClickTimes, *musicBtnImage, musicImgs));
}

void PlayPanel::setBgMusic() {
    sounds().setEnableBGM(flipSwitch(bgmClickTimes, *bgmBtnImage, bgmImgs));
}

} // namespace lessons
