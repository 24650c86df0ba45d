/*
 * Runs a listening round in which the asked word repeats on a timer until a tap settles it.
 * askQuestion starts the loop, rewardAnswer and noteMiss stop it before they react, and askAgain
 * takes it up again after a miss. Each animal's button keeps its own lasting state, which the
 * lesson has it restore once a passing sad look is over. content, scenes and txtWords share one
 * index, the question number, so their orders must agree.
 */
#include "lessons/prestarters/steps/PreStarts01_01.h"

#include "core/feedback/motions.h"
#include "core/nodeLists.h"

namespace lessons {

namespace {

constexpr const char* kFound = "win";
constexpr const char* kGivenUp = "Fail";
constexpr float kRepeatSeconds = 5;
constexpr float kCheerSeconds = 5;
constexpr float kReviewInterval = 5;
constexpr PopOptions kComeback{.swellSeconds = 0.6F, .fromNothing = false, .swell = {2, 2, 2}, .bounceSeconds = 0.5F};

void act(const Node& animal, std::string_view mood) {
    animal.get<Animator>()->play(mood);
}

} // namespace

ENGINE_COMPONENT(StartersClick0101, "StartersClick0101");
ENGINE_COMPONENT(PreStarts01_01, "PreStarts01_01");

void StartersClick0101::describe(Schema& schema) {
    schema.required("txtName", &StartersClick0101::txtName);
}

void StartersClick0101::onFound() {
    click = true;
    NameWord = kFound;
}

void StartersClick0101::giveUp() {
    // click is left as it is, since "Fail" alone sends showLastingState to the sad look. That
    // branch writes no name, so the label cleared here stays empty.
    NameWord = kGivenUp;
    txtName->setText("");
    showLastingState();
}

void StartersClick0101::showLastingState() {
    // Both must hold for a cheer: an animal with click true but "Fail" in NameWord looks sad. One
    // that was neither found nor given up goes back to "normal".
    if (click && NameWord == kFound) {
        act(node(), "win");
        txtName->setText(node().name());
    } else {
        act(node(), NameWord == kGivenUp ? "sad" : "normal");
    }
}

PreStarts01_01::PreStarts01_01() : StepLesson({.firstStep = 4, .ownButtons = "PreStarts01_01"}) {}

void PreStarts01_01::describe(Schema& schema) {
    StepLesson::describe(schema);
    schema.required("soundRead", &PreStarts01_01::soundRead);
    schema.required("help", &PreStarts01_01::help);
    schema.required("content", &PreStarts01_01::content);
    schema.required("scenes", &PreStarts01_01::scenes);
    schema.required("txtWords", &PreStarts01_01::txtWords);
    schema.optional("_txtCurrent", &PreStarts01_01::_txtCurrent);
    schema.required("txtPlay", &PreStarts01_01::txtReplay);
    schema.operation("readLoopSound", &PreStarts01_01::readLoopSound);
}

void PreStarts01_01::callSettings() {
    StepLesson::callSettings();
    _learnTween = pausedPulses(scenesGames);
}

void PreStarts01_01::startBegin() {
    StepLesson::startBegin();
    startStaticAnimal("normal");
    _soundManager->SoundEffect(SoundMain::kStart);
    stopAsking();
    for (const Ref<Label>& word : txtWords) {
        word->setText("");
    }
}

void PreStarts01_01::startStaticAnimal(std::string_view nameNormal) {
    for (const Ref<Node>& animal : scenes) {
        animal->get<Animator>()->restart(nameNormal);
    }
}

void PreStarts01_01::askQuestion(int /*question*/) {
    const auto speaker = soundRead->get<Animator>();
    speaker->setEnabled(true);
    speaker->restart("soundRead");
    readLoopSound();
}

void PreStarts01_01::readLoopSound() {
    _soundManager->playbegin(question());
    // Books its own next round by name, so the word comes at 0, 5, 10 seconds and so on until
    // stopAsking cancels it. The name must stay the same here, in describe and in stopAsking.
    // question() is read afresh in each round.
    performAfter("readLoopSound", kRepeatSeconds);
}

void PreStarts01_01::stopAsking() {
    cancelPerform("readLoopSound");
    soundRead->get<Animator>()->setEnabled(false);
}

void PreStarts01_01::rewardAnswer(int question) {
    // Comes before the cheer, which lasts 5 seconds, as long as the gap between repeats; a round
    // still booked would speak into it.
    stopAsking();
    check->setLocalPosition(scenes[question]->localPosition());
    act(*scenes[question], "win");
    txtWords[question]->setText(currentName);
    changeSceneAfter(kCheerSeconds);
}

void PreStarts01_01::noteMiss(int /*question*/) {
    stopAsking();
    // The lookup goes by the name of the tapped animal, not by the question that was asked.
    _soundManager->playbegin(SoundMain::readSound(clickGame->name(), content));
    act(*clickGame, "sad");
    check->setLocalPosition(clickGame->localPosition());
}

void PreStarts01_01::askAgain(int /*question*/) {
    // Ends the sad look that noteMiss gave: an animal found earlier cheers again, and one still to
    // be found returns to "normal".
    clickGame->get<StartersClick0101>()->showLastingState();
    readLoopSound();
}

void PreStarts01_01::revealAnswer(int question) {
    // The asked animal is marked as given up for good, while the tapped one only goes back to its
    // lasting look.
    scenes[question]->get<StartersClick0101>()->giveUp();
    clickGame->get<StartersClick0101>()->showLastingState();
    changeSceneAfter(config::CHANGE);
}

void PreStarts01_01::showEnding() {
    help->hide();
    hideAll(scenes);
    if (_checkResult.contains(false)) {
        txtReplay->setText(config::PlAYAGAIN);
    }
    review({.questions = _randoms, .interval = kReviewInterval}, [this](int question) { showEnd(question); });
}

void PreStarts01_01::showEnd(int question) {
    Node& animal = *scenes[question];
    animal.show();
    // The result is read by _count, but the animal and the sound go by question. The review runs
    // through _randoms, so the two numbers can differ.
    act(animal, _checkResult[_count] ? "win" : "sad");
    pop(animal, kComeback);
    _soundManager->playbegin(question);
}

} // namespace lessons
