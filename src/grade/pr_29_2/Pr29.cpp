/*
 * Runs a spelling lesson in two scenes that share LIST_OPEN and the app's COMPLETE flag. The play
 * scene shuffles eight words, then asks the slots of the current word in random order; a right tap
 * goes through comBay and a second wrong one through showFail, and both meet in checkNext, which
 * moves on to the next slot, the next word or the ending. The ending scene brings back the words
 * in LIST_OPEN. Steps are chained by performAfter with operation names, so those strings and the
 * names in describe must change together.
 */
#include "grade/pr_29_2/Pr29.h"

#include "core/BrigeTween.h"
#include "core/nodeLists.h"
#include "engine/animation/Animator.h"
#include "grade/scaffold/registration.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::pr_29_2 {

using namespace grade;

grade::App App({
    .name = "pr_29_2",
    .soundManagerStem = "SoundMangerBrex",
    .effects = effectKeys({S_BREAK_BALL, S_XE}),
    .voices = voiceKeys(1, 8),
    .relays = {"onclickLetter", "onClickItem", "onClickNote"},
    .reportDelay = 3 * config::Delay,
    .startsComplete = true,
});
RunVar<List<int>> LIST_OPEN;

GRADE_SCAFFOLD(App, BareTitle, SoundMangerBrex);
ENGINE_COMPONENT(Sence2, "pr_29_2.Sence2");
ENGINE_COMPONENT(Sence3, "pr_29_2.Sence3");
ENGINE_COMPONENT(AnimalPre29, "pr_29_2.AnimalPre29");
ENGINE_COMPONENT(Letter, "pr_29_2.Letter");
ENGINE_COMPONENT(LetterHide, "pr_29_2.LetterHide");

namespace {

// A word's index here is its id: id 2 is FISH, arrGame[2] its picture, arrThoai[2] its voice and
// arrItem[2] its card in the ending. Reordering the words means reordering those too, and the
// count must equal kWords.
const List<std::string> kWordList{"DOG", "CAT", "FISH", "BIRD", "SNAKE", "COW", "TROUSERS", "ORANGE"};
constexpr const char* kFirstLetterColour = "0000ffff";

// In local units a frame, and the bounds of a wander.
constexpr float kWanderStep = 0.2F;
constexpr float kWanderRight = 205;
constexpr float kWanderLeft = -220;
constexpr float kWanderTop = 174;
constexpr float kWanderBottom = 0;

constexpr float kSweepEnd = 1200;
constexpr float kMarkDrop = 10;

// In seconds.
constexpr float kPopLength = 0.3F;
constexpr float kFirstWordAfter = 6;
constexpr float kSlotsAfter = 2;
// The first question waits for the slowest word. With eight letters, its last slot starts growing
// at 7 / 5 + 2 = 3.4 seconds and is full at 3.7, just before this.
constexpr float kSlotsStart = 4;
constexpr float kSayAgain = 4;
constexpr float kRevealAfter = 0.4F;
constexpr float kNextSlotAfter = 1;
constexpr float kNextWordAfter = 2;
constexpr float kEndingAfter = 3;
constexpr float kSweepSeconds = 3;
constexpr float kSpeakerRuns = 2;
constexpr float kFocusAfter = 0.5F;
constexpr float kFocusPulse = 0.1F;
constexpr float kFocusScale = 1.2F;
constexpr float kCardGrowth = 0.7F;
constexpr float kNextCardAfter = 1.2F;
constexpr float kButtonGrowth = 1;
constexpr float kFigureAfter = 0.5F;
constexpr float kEndingStarts = 2;

std::string coloured(std::string_view colour, std::string_view text) {
    return concat("<color=#", colour, ">", text, "</color>");
}

/// The word with its first letter blue.
std::string withBlueFirst(const std::string& word) {
    return coloured(kFirstLetterColour, word.substr(0, 1)) + word.substr(1);
}

} // namespace

void SoundMangerBrex::playIntro() {
    auSBg->loop = false;
    auSBg->playClip(auBg);
}

void Letter::describe(Schema& schema) {
    schema.optional("ch", &Letter::ch);
    schema.optional("id", &Letter::id);
    schema.required("txt", &Letter::txt);
    schema.optional("enableFly", &Letter::enableFly);
    schema.operation("enableThoi", &Letter::enableThoi);
    schema.operation("dungLai", &Letter::dungLai);
}

void Letter::setText(std::string_view colour) {
    txt->setText(coloured(colour, ch));
}

// Moves 0.2 units a frame along one axis, so a leg of 80 frames covers at most 16 units. At a
// bound the frame is spent on turning round instead of moving.
void Letter::onFrame() {
    if (!enableFly) {
        return;
    }
    ++count;
    Vec3 at = node().localPosition();
    switch (direct) {
    case 3:
        at.x < kWanderRight ? at.x += kWanderStep : direct = 4;
        break;
    case 4:
        at.x > kWanderLeft ? at.x -= kWanderStep : direct = 3;
        break;
    case 2:
        at.y < kWanderTop ? at.y += kWanderStep : direct = 5;
        break;
    default:
        at.y > kWanderBottom ? at.y -= kWanderStep : direct = 2;
        break;
    }
    node().setLocalPosition(at);
    if (count == timeDirect) {
        count = 0;
        direct = MakeRandom::randomIntBetween(2, 5);
        timeDirect = MakeRandom::randomIntBetween(80, 89);
    }
}

void LetterHide::describe(Schema& schema) {
    schema.required("txt", &LetterHide::txt);
    schema.optional("id", &LetterHide::id);
    schema.optional("ch", &LetterHide::ch);
    schema.optional("open", &LetterHide::open);
    schema.required("mcFocus", &LetterHide::mcFocus);
    schema.operation("stopsound", &LetterHide::stopsound);
}

void LetterHide::setText() {
    txt->setText(id == 0 ? coloured(kFirstLetterColour, ch) : ch);
}

void LetterHide::playEffect() {
    setText();
    txt->node().show();
    mcFocus->hide();
}

void LetterHide::playFocus() {
    mcFocus->show();
    BrigeTween::scaleloop(mcFocus, Vec3{kFocusScale, kFocusScale, kFocusScale}, kFocusPulse).after(kFocusAfter);
}

void LetterHide::stopsound() {
    // Stopped before the scale is set, since a pulse still running would change it again.
    BrigeTween::Stop(mcFocus);
    mcFocus->setLocalScale(1);
    mcFocus->hide();
}

void AnimalPre29::describe(Schema& schema) {
    schema.optional("img", &AnimalPre29::img);
    schema.required("btnSound", &AnimalPre29::btnSound);
    schema.optional("id", &AnimalPre29::id);
    schema.optional("ch", &AnimalPre29::ch);
    schema.optional("open", &AnimalPre29::open);
    schema.required("mcLetter", &AnimalPre29::mcLetter);
    schema.required("mcLHide", &AnimalPre29::mcLHide);
    schema.required("arrLetter", &AnimalPre29::arrLetter);
    schema.required("LHide", &AnimalPre29::LHide);
    schema.operation("stopsound", &AnimalPre29::stopsound);
}

void AnimalPre29::onStart() {
    setAllShown({btnSound, mcLetter, mcLHide}, false);
}

void AnimalPre29::playbtnSound() {
    btnSound->get<Animator>()->play("run");
    performAfter("stopsound", kSpeakerRuns);
}

void AnimalPre29::stopsound() {
    btnSound->get<Animator>()->play("normal");
}

Sence2::Sence2() : PlayController(App) {}

void Sence2::describe(Schema& schema) {
    PlayController::describe(schema);
    schema.optional("currentPlay", &Sence2::currentPlay);
    schema.optional("currentAnimal", &Sence2::currentAnimal);
    schema.required("arrGame", &Sence2::arrGame);
    schema.required("effectMask", &Sence2::effectMask);
    schema.operation("effectScene", &Sence2::effectScene);
    schema.operation("playGame", &Sence2::playGame);
    schema.operation("startGame", &Sence2::startGame);
    schema.operation("onDelayThoai", &Sence2::onDelayThoai);
    schema.operation("comBay", &Sence2::comBay);
    schema.operation("checkNext", &Sence2::checkNext);
    schema.operation("checkFinish", &Sence2::checkFinish);
    schema.operation("onPlayMask", &Sence2::onPlayMask);
    schema.operation("playMask", &Sence2::playMask);
}

void Sence2::onStart() {
    _PosEffect = effectMask->position();
    LIST_OPEN = List<int>{};
    app().COMPLETE = true;
    missTake->hide();
    arrWord = kWordList;
    arrTrue = kWordList;
    arrThoai = voiceKeys(1, kWords);
    list_final2 = MakeRandom::creatArr1(kWords - 1);
    // The home positions are all read before showInPlace moves a picture. In a single loop, a
    // picture already moved would have its new place recorded as its home.
    for (int place = 0; place < kWords; ++place) {
        arrPosGa.push_back(arrGame[place]->localPosition());
        arrGame[place]->setLocalScale(0);
        arrGame[place]->hide();
    }
    for (int place = 0; place < kPlaces; ++place) {
        // Divided by 3.0F because whole-number division would give the four delays 0, 0, 0 and 1.
        showInPlace(place, place / 3.0F + config::Delay);
    }
    performAfter("playGame", kFirstWordAfter);
    // Nothing checks this cast: it holds as long as the scene's manager is the class that the plan
    // names in soundManagerStem.
    static_cast<SoundMangerBrex&>(*soundManager).playIntro();
    effectScene();
}

// Places and words are separate indexes: if list_final2[1] is 5, the picture of COW moves to the
// home position of picture 1. The id and word set here are what playGame, the voice and LIST_OPEN
// use later.
void Sence2::showInPlace(int place, float delay) {
    const int word = list_final2[place];
    const Ref<Node> picture = arrGame[word];
    picture->setLocalPosition(arrPosGa[place]);
    picture->get<AnimalPre29>()->id = word;
    picture->get<AnimalPre29>()->ch = arrTrue[word];
    picture->show();
    BrigeTween::scale(picture, 1, kPopLength).after(delay);
    performAfter("playEff", delay);
}

void Sence2::effectScene() {
    effectMask->setPosition(_PosEffect);
    effectMask->show();
    BrigeTween::moveLocal(effectMask, {kSweepEnd, effectMask->position().y, 0}, kSweepSeconds);
}

// Sets up the word at index. The buttons get its letters shuffled through arrRandIt, while the
// slots keep spelling order and arrRandPlay decides the order of asking. The loop counts buttons
// but also indexes slots and letters, so a picture needs one button and one slot for each letter
// of its word.
void Sence2::playGame() {
    winAnimal = true;
    indexLH = 0;
    currentAnimal = arrGame[list_final2[index]];
    arrItem = animal().arrLetter;
    arrPlay = animal().LHide;
    const std::string& word = animal().ch;
    arrRandIt = MakeRandom::creatArr1(arrItem.count() - 1);
    arrRandPlay = MakeRandom::creatArr1(arrPlay.count() - 1);
    // Until the first letter is asked, the buttons only grow in.
    activeBtn(arrItem, false);
    animal().mcLetter->show();
    animal().mcLHide->show();
    for (int i = 0; i < arrItem.count(); ++i) {
        Letter& letter = *arrItem[i]->get<Letter>();
        letter.id = arrRandIt[i];
        letter.ch = word.substr(arrRandIt[i], 1);
        letter.txt->setText(letter.ch);
        popIn(arrItem[i], kPopLength).after(i / 5.0F);
        performAfter("playEff", i / 5.0F);

        LetterHide& slot = *arrPlay[i]->get<LetterHide>();
        slot.id = i;
        slot.ch = word.substr(i, 1);
        slot.txt->setText(slot.ch);
        slot.txt->node().hide();
        popIn(arrPlay[i], kPopLength).after(i / 5.0F + kSlotsAfter);
        performAfter("playEff", i / 5.0F + kSlotsAfter);
    }
    performAfter("startGame", kSlotsStart);
}

void Sence2::startGame() {
    // A spoilt slot never went through comBay and still has its frame, which goes here before
    // currentPlay moves on. At a new word's first slot, currentPlay is still the last slot of the
    // word before.
    if (currentPlay) {
        asked().StopAll();
    }
    animal().btnSound->show();
    currentPlay = arrPlay[arrRandPlay[indexLH]];
    asked().playFocus();
    soundManager->playEff(S_GUIDE);
    onDelayThoai();
    activeBtn(arrItem, true);
}

// Schedules itself again, so the word is repeated every four seconds until onClickItem or showFail
// cancels it. Without the cancel it would go on being said after the slot was done. The speaker
// runs for two of the four seconds.
void Sence2::onDelayThoai() {
    soundManager->playThoai(arrThoai[animal().id]);
    animal().playbtnSound();
    performAfter("onDelayThoai", kSayAgain);
}

void Sence2::activeBtn(const List<Ref<Node>>& buttons, bool on) {
    activeItemClick(buttons, on);
}

void Sence2::onClickItem(Button& pressed) {
    currentActive = pressed;
    const Vec3 button = pressed.node().localPosition();
    const Vec3 picture = currentAnimal->localPosition();
    // Adds the offsets of button and picture: a button at (30, -50) in a picture at (100, 20) puts
    // the mark at (130, -40), ten below the button.
    missTake->setLocalPosition({button.x + picture.x, button.y + picture.y - kMarkDrop, 0});
    // Compares letters, not positions, so in TROUSERS either R button answers either R slot.
    if (pressed.get<Letter>()->ch == asked().ch) {
        cancelPerform("onDelayThoai");
        performAfter("comBay", kRevealAfter);
        // Switched off at once, because comBay comes 0.4 seconds later and a tap in between would
        // be judged against the slot already answered.
        activeBtn(arrItem, false);
        showTick(true);
        missTake->get<Animator>()->play("yes");
    } else {
        showTick(false);
        showFail();
        missTake->get<Animator>()->play("no");
    }
}

void Sence2::hideTick() {
    missTake->hide();
    PlayController::hideTick();
}

// countFail starts at 2, so the first wrong tap leaves 1 and returns, and the second spoils the
// word. Its remaining slots are still asked, but winAnimal now keeps its id out of LIST_OPEN.
void Sence2::showFail() {
    if (--countFail > 0) {
        return;
    }
    winAnimal = false;
    decide(false);
    cancelPerform("onDelayThoai");
    activeBtn(arrItem, false);
    checkNext();
}

void Sence2::comBay() {
    asked().playEffect();
    playEff();
    checkNext();
}

// With three slots, indexLH goes 0, 1, 2 and the third call ends the word. countFail is renewed
// here between slots, and in onPlayMask between words.
void Sence2::checkNext() {
    if (indexLH + 1 < arrPlay.count()) {
        ++indexLH;
        countFail = kFails;
        performAfter("startGame", kNextSlotAfter);
        return;
    }
    if (winAnimal) {
        soundManager->playEff(S_WIN);
        soundManager->playThoai(arrThoai[animal().id]);
        LIST_OPEN->push_back(animal().id);
    }
    checkFinish();
}

void Sence2::checkFinish() {
    if (index + 1 == arrWord.count()) {
        performAfter("sence3", kEndingAfter);
    } else {
        performAfter("onPlayMask", kNextWordAfter);
    }
}

void Sence2::onPlayMask() {
    countFail = kFails;
    ++index;
    // Words 1 to 3 are already in view. At 4 the first pictures are hidden and places 4 to 7 grow
    // in, 0.2 seconds apart, with two seconds for that before the mask sweeps.
    if (index != kPlaces) {
        playMask();
        return;
    }
    hideAll(arrGame);
    for (int place = kPlaces; place < kWords; ++place) {
        showInPlace(place, (place - kPlaces) / 5.0F);
    }
    performAfter("playMask", kNextWordAfter);
}

void Sence2::playMask() {
    effectScene();
    performAfter("playGame", 1);
}

Sence3::Sence3() : EndingController(App) {}

void Sence3::describe(Schema& schema) {
    EndingController::describe(schema);
    schema.required("arrItem", &Sence3::arrItem);
    schema.required("mcHum", &Sence3::mcHum);
    schema.required("btnTryAgain", &Sence3::btnTryAgain);
    schema.operation("startGame", &Sence3::startGame);
    schema.operation("playThoai", &Sence3::playThoai);
}

void Sence3::onStart() {
    arrWord = kWordList;
    arrThoai = voiceKeys(1, arrWord.count());
    for (const Ref<Node>& node : List<Ref<Node>>{btnReplay->node(), btnTryAgain->node(), mcHum}) {
        node->setLocalScale(0);
    }
    for (int word = 0; word < arrItem.count(); ++word) {
        arrItem[word]->setLocalScale(0);
        Label& label = labelOf(arrItem[word]);
        label.setText(withBlueFirst(arrWord[word]));
    }
    soundManager->playEff(app().COMPLETE ? S_WIN : S_GAME_OVER);
    // Depends on the words spelt, not on COMPLETE: a lost lesson with some unspoilt words still
    // brings those back, and comScale then chooses the button.
    if (!LIST_OPEN->empty()) {
        performAfter("startGame", kEndingStarts);
    } else {
        showTryAgain();
    }
}

void Sence3::showTryAgain() {
    BrigeTween::scale(btnTryAgain->node(), 1, kButtonGrowth);
    BrigeTween::scale(mcHum, 1, kButtonGrowth).after(kFigureAfter);
}

// playThoai reads index when it runs, 0.3 seconds in. comScale moves index on once the card has
// grown for 0.7 seconds, so a longer delay would make the voice name the next card.
void Sence3::startGame() {
    BrigeTween::scale(arrItem[(*LIST_OPEN)[index]], 1, kCardGrowth).then(this, [this] { comScale(); });
    playEff();
    performAfter("playThoai", 0.3F);
}

void Sence3::playThoai() {
    soundManager->playThoai(arrThoai[(*LIST_OPEN)[index]]);
}

void Sence3::comScale() {
    if (index + 1 < LIST_OPEN->count()) {
        ++index;
        performAfter("startGame", kNextCardAfter);
        return;
    }
    if (app().COMPLETE) {
        BrigeTween::scale(btnReplay->node(), 1, kButtonGrowth);
        report();
    } else {
        showTryAgain();
        performAfter("playEff", kFigureAfter);
    }
    playEff();
}

} // namespace lessons::pr_29_2
