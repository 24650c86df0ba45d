/*
 * Holds the parts around `playBooks`: answer buttons with their marks, two screens that read
 * sentences aloud, and help and event buttons. The answer buttons share `ilook` and `countFail`
 * with `playBooks`; a click sets `ilook`, which shuts out further clicks, and none of these
 * buttons resets it. On the result screen a comma-separated string decides each sentence's mark.
 * The help buttons swap nodes, and the others trigger events or ask for a replay.
 */
#include "lessons/prestarters/older/pre04/companions.h"

#include "core/Brige.h"
#include "core/config.h"
#include "core/events/EventManager.h"
#include "engine/base/Text.h"
#include "lessons/prestarters/older/pre04/playBooks.h"

namespace lessons::pre04 {

ENGINE_COMPONENT(Check, "Check");
ENGINE_COMPONENT(eventButton, "eventButton");
ENGINE_COMPONENT(TwoViewItem, "TwoViewItem");
ENGINE_COMPONENT(FinishGameMain, "FinishGameMain");
ENGINE_COMPONENT(SceneNumber, "SceneNumber");
ENGINE_COMPONENT(Instructions, "Instructions");
ENGINE_COMPONENT(clickHelp, "clickHelp");
ENGINE_COMPONENT(eventBtn, "eventBtn");

void Check::describe(Schema& schema) {
    schema.required("OYes", &Check::OYes);
    schema.required("ONo", &Check::ONo);
    schema.operation("deActive", &Check::deActive);
    schema.operation("checkTrue", &Check::checkTrue);
    schema.operation("checkFalse", &Check::checkFalse);
}

// Leaves the mark blank. The other two calls hide one sign as they show the other, so after any of
// the three at most one is visible.
void Check::deActive() {
    OYes->hide();
    ONo->hide();
}

void Check::checkTrue() {
    OYes->show();
    ONo->hide();
}

void Check::checkFalse() {
    OYes->hide();
    ONo->show();
}

void eventButton::describe(Schema& schema) {
    schema.required("checkLeft", &eventButton::checkLeft);
    schema.required("checkCenter", &eventButton::checkCenter);
    schema.required("checkRight", &eventButton::checkRight);
    schema.required("Icamera", &eventButton::Icamera);
    schema.operation("ClickLeft", &eventButton::ClickLeft);
    schema.operation("ClickCenter", &eventButton::ClickCenter);
    schema.operation("ClickRight", &eventButton::ClickRight);
}

// The marks and the lesson are looked up once here and the clicks rely on them, so the three nodes
// must carry a `Check` and `Icamera` a `playBooks`.
void eventButton::onStart() {
    btnLeft = checkLeft->get<Check>();
    btnCenter = checkCenter->get<Check>();
    btnRight = checkRight->get<Check>();
    pbooks = Icamera->get<playBooks>();
}

void eventButton::ClickCenter() {
    if (pbooks->ilook) {
        return;
    }
    pbooks->ilook = true;
    pbooks->checkOK();
    btnCenter->checkTrue();
    // Only the marks are cleared; `ilook` stays as it is, so this does not reopen the buttons.
    after(kMarksFor, [this] { clearAllCheck(); });
}

void eventButton::clickWrong(Ref<Check> mark) {
    if (pbooks->ilook) {
        return;
    }
    // Gets the count before this mistake: with 2 so far, it is passed 2 and `countFail` then
    // becomes 3.
    pbooks->checkNoOK(pbooks->countFail);
    mark->checkFalse();
    pbooks->ilook = true;
    ++pbooks->countFail;
    after(kMarksFor, [this] { clearAllCheck(); });
}

void eventButton::clearAllCheck() {
    for (const Ref<Check>& mark : {btnLeft, btnCenter, btnRight}) {
        mark->deActive();
    }
}

void SentenceScreen::describe(Schema& schema) {
    schema.required("listContent", &SentenceScreen::listContent);
    schema.required("btnControl", &SentenceScreen::btnControl);
    schema.required("soundContents", &SentenceScreen::soundContents);
}

void SentenceScreen::readNext() {
    // Each call moves on by one clip, so `soundContents` needs a clip for every call.
    audioMP3->playClip(soundContents[count++]);
}

void TwoViewItem::onStart() {
    audioMP3 = get<AudioChannel>();
    btnControl->hide();
    for (int item = 0; item < listContent.count(); ++item) {
        Node& picture = *listContent[item];
        picture.setLocalScale(0);
        // Starts are `CHANGE` apart and each growth takes equally long, so the pictures finish in
        // list order and the clips, taken by a counter, keep in step with them.
        tween::scale(picture, 1, kGrowth).after(config::CHANGE * static_cast<float>(item)).then(this, [this] {
            readNext();
        });
    }
    run(showButtonLater());
}

Routine TwoViewItem::showButtonLater() {
    // A fixed wait, whatever the number of pictures, so it has to be weighed again when the list
    // grows.
    co_await waitSeconds(kButtonAfter);
    btnControl->show();
}

void FinishGameMain::describe(Schema& schema) {
    SentenceScreen::describe(schema);
    schema.required("listTicks", &FinishGameMain::listTicks);
    schema.operation("readSoundContent", &FinishGameMain::readSoundContent);
    schema.operation("waitShowButton", &FinishGameMain::waitShowButton);
}

void FinishGameMain::onStart() {
    audioMP3 = get<AudioChannel>();
    ListResults = split(*resultStr, ',');
    btnControl->hide();
    checks.clear();
    for (const Ref<Node>& tick : listTicks) {
        checks.push_back(tick->get<Check>());
        checks.back()->deActive();
    }
    for (int item = 0; item < listContent.count(); ++item) {
        // Sentences come at 1, 3, 5 seconds and so on, whatever the length of their clips.
        after(2 * static_cast<float>(item) + 1, [this, item] { readSoundContent(item); });
    }
}

void FinishGameMain::readSoundContent(int item) {
    listContent[item]->show();
    audioMP3->playClip(soundContents[item]);
    // For "A,B,A" the first and third sentences are right. An item past the end of the results is
    // marked wrong.
    const bool right = item < ListResults.count() && ListResults[item] == "A";
    if (right) {
        checks[item]->checkTrue();
    } else {
        checks[item]->checkFalse();
    }
    // The button comes with the last sentence but one: of 5, with item 3, at 7 seconds. This takes
    // a list of at least two.
    if (item == listContent.count() - 2) {
        waitShowButton();
    }
}

void FinishGameMain::waitShowButton() {
    btnControl->show();
    tellHost(*this, config::CHANGE);
}

void SceneNumber::describe(Schema& schema) {
    schema.required("popUpHelp", &SceneNumber::popUpHelp);
    schema.required("introDuction", &SceneNumber::introDuction);
    schema.required("closeBtnTick", &SceneNumber::closeBtnTick);
    schema.operation("StartGame", &SceneNumber::StartGame);
    schema.operation("Starthelp", &SceneNumber::Starthelp);
    schema.operation("closeHelp", &SceneNumber::closeHelp);
}

void SceneNumber::StartGame() {
    EventManager::TriggerEvent(playBooks::STARTGAME);
}

void SceneNumber::Starthelp() {
    popUpHelp->show();
    closeBtnTick->show();
    introDuction->hide();
}

void SceneNumber::closeHelp() {
    popUpHelp->hide();
    closeBtnTick->hide();
    introDuction->show();
}

void Instructions::describe(Schema& schema) {
    schema.required("popUpHelp", &Instructions::popUpHelp);
    schema.required("introDuction", &Instructions::introDuction);
    schema.operation("Starthelp", &Instructions::Starthelp);
    schema.operation("closeHelp", &Instructions::closeHelp);
}

// Works as in `SceneNumber`, but with no separate close button to switch.
void Instructions::Starthelp() {
    popUpHelp->show();
    introDuction->hide();
}

void Instructions::closeHelp() {
    popUpHelp->hide();
    introDuction->show();
}

void clickHelp::describe(Schema& schema) {
    schema.required("btnHelp", &clickHelp::btnHelp);
}

void eventBtn::describe(Schema& schema) {
    schema.operation("playBook", &eventBtn::playBook);
    schema.operation("replayGame", &eventBtn::replayGame);
}

void eventBtn::playBook() {
    EventManager::TriggerEvent(playBooks::PLAYBOOKS);
}

void eventBtn::replayGame() {
    // Unlike `playBook`, this calls `config` directly and triggers no event here.
    config::replayGame();
}

} // namespace lessons::pre04
