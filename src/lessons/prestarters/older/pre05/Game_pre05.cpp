/*
 * Asks for the family members one by one, in a shuffled order, along a chain of delayed calls.
 * createStepGame shows the name, the mascot speaks, and babyStaticNormal opens the input;
 * checkGame shuts it again and branches. A right tap leads through checkGood and callEffectChange
 * to changeScene, which moves _count on; a wrong one returns through checkFail to the same
 * question. ILook holds the input shut between these steps, and randoms orders both the questions
 * and the closing roll call.
 */
#include "lessons/prestarters/older/pre05/Game_pre05.h"

#include "core/Brige.h"
#include "core/ShuffleArray.h"
#include "core/events/EventManager.h"
#include "core/sound/PlayMp3.h"

namespace lessons::pre05 {

namespace {
enum Face { kNoFace, kSmileFace, kSadFace };
constexpr int kFirstGreeted = 2; // brother and sister are not greeted
} // namespace

ENGINE_COMPONENT(Game_pre05, "Game_pre05");

void Game_pre05::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("aminGuis", &Game_pre05::aminGuis);
    schema.required("txtList", &Game_pre05::txtList);
    schema.required("popupWindow", &Game_pre05::popupWindow);
    schema.required("ObjectManagerSound", &Game_pre05::ObjectManagerSound);
    schema.required("baby", &Game_pre05::baby);
    schema.required("maiGame", &Game_pre05::maiGame);
    schema.required("bgEffect", &Game_pre05::bgEffect);
    schema.required("cavasResult", &Game_pre05::cavasResult);
    schema.required("aminalResults", &Game_pre05::aminalResults);
    schema.required("showHello", &Game_pre05::showHello);
    schema.required("hi", &Game_pre05::hi);
    schema.required("hello", &Game_pre05::hello);
    schema.required("face_smile", &Game_pre05::face_smile);
    schema.required("face_sad", &Game_pre05::face_sad);
    schema.required("btnReplay", &Game_pre05::btnReplay);
    schema.required("fireWork", &Game_pre05::fireWork);
    schema.operation("checkSmileNew", &Game_pre05::checkSmileNew);
    schema.operation("familyStatic", &Game_pre05::familyStatic);
    schema.operation("createAdminals", &Game_pre05::createAdminals);
    schema.operation("checkAminalResult", &Game_pre05::checkAminalResult);
    schema.operation("beginGame", &Game_pre05::beginGame);
    schema.operation("createStepGame", &Game_pre05::createStepGame);
    schema.operation("clearTxt", &Game_pre05::clearTxt);
    schema.operation("choinContentPopup", &Game_pre05::choinContentPopup);
    schema.operation("showText", &Game_pre05::showText);
    schema.operation("babyIntroduction", &Game_pre05::babyIntroduction);
    schema.operation("babyStaticNormal", &Game_pre05::babyStaticNormal);
    schema.operation("checkGame", &Game_pre05::checkGame);
    schema.operation("checkGood", &Game_pre05::checkGood);
    schema.operation("callEffectChange", &Game_pre05::callEffectChange);
    schema.operation("showfamilyHello", &Game_pre05::showfamilyHello);
    schema.operation("checkFail", &Game_pre05::checkFail);
    schema.operation("comeBackStaticNormal", &Game_pre05::comeBackStaticNormal);
    schema.operation("changeScene", &Game_pre05::changeScene);
    schema.operation("finishShowEndGame", &Game_pre05::finishShowEndGame);
    schema.operation("showPopup", &Game_pre05::showPopup);
    schema.operation("babyIntroductionEnd", &Game_pre05::babyIntroductionEnd);
    schema.operation("showReplay", &Game_pre05::showReplay);
    schema.operation("showFireWorks", &Game_pre05::showFireWorks);
}

void Game_pre05::onStart() {
    ILook = true;
    // Must be filled before beginGame runs, which reads it through asked(). If it starts 4, 0,
    // grandpa is asked first and brother second.
    randoms = ShuffleArray::Shuffle(listStts);
    aminalBaby = baby->get<aminalsFeel>();
    soundManager = ObjectManagerSound->get<older::LessonStartedSound>();
    EventManager::StartListening(this, "startgame", &Game_pre05::beginGame);
    checkSmileNew(kNoFace);
    createAdminals();
    popupWindow->setLocalScale(0);
    cavasResult->hide();
}

// Keeps the order of aminGuis, because one member number indexes contents, txtList, aminGuis and
// this list alike.
void Game_pre05::createAdminals() {
    aminalsFeels.clear();
    for (const Ref<Node>& member : aminGuis) {
        aminalsFeels.push_back(member->get<aminalsFeel>());
    }
}

// kNoFace matches neither picture, so it hides both.
void Game_pre05::checkSmileNew(int face) {
    face_smile->setShown(face == kSmileFace);
    face_sad->setShown(face == kSadFace);
}

// A mood other than SAD or SMILE counts as normal.
void Game_pre05::familyStatic(int mood) {
    for (const Ref<aminalsFeel>& member : aminalsFeels) {
        if (mood == SAD) {
            member->sad();
        } else if (mood == SMILE) {
            member->smile();
        } else {
            member->Normal();
        }
    }
}

void Game_pre05::beginGame() {
    createStepGame(asked());
    cavasResult->hide();
    soundManager->SoundBG(0);
    PlayMp3::beginOn(*ObjectManagerSound);
}

void Game_pre05::createStepGame(int member) {
    choinContentPopup(member);
    maiGame->show();
    showText();
    showHello->hide();
    // The input stays shut for two waits of config::Delay, one while the popup grows and one while
    // the mascot speaks; babyStaticNormal then opens it.
    after(config::Delay, [this] { babyIntroduction(); });
}

void Game_pre05::clearTxt() {
    for (const Ref<Node>& text : txtList) {
        text->hide();
    }
}

void Game_pre05::choinContentPopup(int member) {
    clearTxt();
    txtList[member]->show();
}

// Starts from zero so that the popup grows visibly even if it still stands at full size, as it
// does between members of the roll call.
void Game_pre05::growPopup() {
    popupWindow->setLocalScale(0);
    tween::scale(popupWindow, 1, config::Delay);
}

void Game_pre05::showText() {
    growPopup();
}

void Game_pre05::babyIntroduction() {
    aminalBaby->speak();
    soundManager->SoundMain(asked());
    after(config::Delay, [this] { babyStaticNormal(); });
}

void Game_pre05::babyStaticNormal() {
    aminalBaby->Normal();
    ILook = false;
}

void Game_pre05::checkGame(std::string_view name) {
    // Once the six turns are over, the roll call opens the input again only for the members to grow under the pointer.
    if (_count >= contents.count()) {
        return;
    }
    // Shut before the verdict, so that a second tap cannot start another chain of delayed steps
    // beside this one.
    ILook = true;
    popupWindow->setLocalScale(0);
    // The tapped node's name is compared with the entry in contents, so the two must be spelled
    // alike.
    if (name == contents[asked()]) {
        checkSmileNew(kSmileFace);
        soundManager->SoundSub(0);
        after(kGoodAfter, [this] { checkGood(); });
        return;
    }
    checkSmileNew(kSadFace);
    familyStatic(SAD);
    soundManager->SoundSub(1);
    after(config::CHANGE, [this] { checkFail(); });
}

void Game_pre05::checkGood() {
    aminalsFeels[asked()]->smile();
    checkSmileNew(kNoFace);
    callEffectChange();
}

void Game_pre05::checkFail() {
    checkSmileNew(kNoFace);
    after(config::Delay, [this] { comeBackStaticNormal(); });
}

// Neither _count nor the popup's text has changed since the wrong tap, so growing the popup again
// is enough to repeat the question.
void Game_pre05::comeBackStaticNormal() {
    ILook = false;
    familyStatic(NORMAL);
    after(config::Delay, [this] { showText(); });
}

// Each picture's node must bear its member's name from contents; an id without a match hides them
// all.
void Game_pre05::checkAminalResult(std::string_view id) {
    for (const Ref<Node>& picture : aminalResults) {
        picture->setShown(picture->name() == id);
    }
}

void Game_pre05::callEffectChange() {
    const int member = asked();
    bgEffect->show();
    maiGame->hide();
    cavasResult->show();
    checkAminalResult(contents[member]);
    // The result stays for config::CHANGE before the shrinking starts and for config::Delay while
    // it runs; only its end calls changeScene.
    tween::scale(bgEffect, 0, config::Delay).after(config::CHANGE).then(this, [this] { changeScene(); });
    if (member >= kFirstGreeted) {
        showfamilyHello(member);
    }
}

// Takes members from 2 up, since the clip number is the member less 2: mom, 2, shows "hi" with
// clip 0, and grandpa, 4, shows "hello" with clip 2. Both words are hidden first because an
// earlier greeting may have left one shown.
void Game_pre05::showfamilyHello(int member) {
    hi->hide();
    hello->hide();
    showHello->show();
    showHello->setLocalScale(0);
    tween::scale(showHello, 1, config::Delay);
    // Mom and dad say "hi", the grandparents "hello", each with a clip of their own.
    (member < kFirstGreeted + 2 ? hi : hello)->show();
    soundManager->soundReadResult(member - kFirstGreeted);
}

void Game_pre05::changeScene() {
    // Moves on before asked() is used for the next turn. After the sixth turn it is 6, past the
    // end of randoms, so asked() must not be called from then on; the roll call passes member
    // numbers along instead.
    ++_count;
    showHello->hide();
    cavasResult->hide();
    if (_count < contents.count()) {
        bgEffect->show();
        bgEffect->setLocalScale(1);
        tween::scale(bgEffect, 0, 1);
        maiGame->show();
        after(config::CHANGE - 1, [this] { createStepGame(asked()); });
        return;
    }
    after(config::CHANGE - 1, [this] { finishShowEndGame(); });
}

void Game_pre05::finishShowEndGame() {
    ILook = true;
    maiGame->show();
    cavasResult->hide();
    familyStatic(SMILE);
    for (const Ref<Node>& member : aminGuis) {
        member->setLocalScale(0);
    }
    // The steps start config::CHANGE apart: the first member grows at once, the sixth after five
    // such waits, and the replay button follows after six.
    for (int step = 0; step < randoms.count(); ++step) {
        const int member = randoms[step];
        tween::scale(aminGuis[member], 1, config::Delay)
            .after(config::CHANGE * static_cast<float>(step))
            .then(this, [this, member] { showPopup(member); });
    }
    after(config::CHANGE * static_cast<float>(randoms.count()), [this] { showReplay(); });
}

void Game_pre05::showPopup(int member) {
    choinContentPopup(member);
    growPopup();
    soundManager->SoundMain(member);
    after(config::MOVE, [this] { babyIntroductionEnd(); });
}

// Plays no clip, unlike babyIntroduction, because showPopup has already started the member's own.
void Game_pre05::babyIntroductionEnd() {
    aminalBaby->speak();
    after(kSpeakFor, [this] { babyStaticNormal(); });
}

void Game_pre05::showReplay() {
    btnReplay->show();
    after(config::CHANGE, [this] { showFireWorks(); });
}

// The last step of the lesson: the popup of the last member called stays up until now.
void Game_pre05::showFireWorks() {
    fireWork->show();
    popupWindow->hide();
    tellHost(*this, config::Delay);
}

} // namespace lessons::pre05
