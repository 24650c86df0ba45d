/*
 * Runs a lesson in which job words are dragged onto people, over a start, a play and an end page
 * of which showOnly keeps one up. goSceneTwo begins a game and stepScene a turn, opening the
 * labels through `iLook` and publishing the right word in `sCurrent`. The dragged label judges
 * itself and answers with an event: checkYesEvent leads through comBackBegin and changeScene to
 * the next person or finishGame, while checkFailEvent reopens the same turn. `randoms` gives the
 * order and is shuffled again at the end, ready for a replay in the same scene.
 */
#include "lessons/prestarters/older/pre15/GameScene.h"

#include "core/Brige.h"
#include "core/events/EventManager.h"
#include "core/sound/PlayMp3.h"

namespace lessons::pre15 {

namespace {
const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 0.92F, 0.016F, 1};
} // namespace

ENGINE_COMPONENT(GameScene, "GameScene");

void GameScene::describe(Schema& schema) {
    schema.required("viewJobs", &GameScene::viewJobs);
    schema.required("viewJobHeads", &GameScene::viewJobHeads);
    schema.required("btns", &GameScene::btns);
    schema.required("txtUIs", &GameScene::txtUIs);
    schema.required("endJobs", &GameScene::endJobs);
    schema.required("sceneOne", &GameScene::sceneOne);
    schema.required("sceneTwo", &GameScene::sceneTwo);
    schema.required("sceneEnd", &GameScene::sceneEnd);
    schema.required("btnIntro", &GameScene::btnIntro);
    schema.required("popupIntro", &GameScene::popupIntro);
    schema.required("btnClose", &GameScene::btnClose);
    schema.required("soundRead", &GameScene::soundRead);
    schema.required("checkTick", &GameScene::checkTick);
    schema.required("viewResult", &GameScene::viewResult);
    schema.required("txtResult", &GameScene::txtResult);
    schema.required("btnReplay", &GameScene::btnReplay);
    schema.operation("goSceneTwo", &GameScene::goSceneTwo);
    schema.operation("viewIntro", &GameScene::viewIntro);
    schema.operation("closeIntro", &GameScene::closeIntro);
    schema.operation("stepScene", &GameScene::stepScene);
    schema.operation("OnDropEvent", &GameScene::OnDropEvent);
    schema.operation("checkYesEvent", &GameScene::checkYesEvent);
    schema.operation("checkFailEvent", &GameScene::checkFailEvent);
    schema.operation("rollOverSound", &GameScene::rollOverSound);
    schema.operation("comBackBegin", &GameScene::comBackBegin);
    schema.operation("changeScene", &GameScene::changeScene);
    schema.operation("finishGame", &GameScene::finishGame);
    schema.operation("showReplayEnd", &GameScene::showReplayEnd);
}

void GameScene::onCreate() {
    // A lesson left in the middle of a drag would otherwise hand its open input to the next one.
    iLook = true;
    iSceneDrop = false;
    sCurrent = std::string();
}

// The mark and the sound manager are fetched before the listeners are set, since the handlers use
// both. `txtUIs` has to run parallel to `jobs`.
void GameScene::onStart() {
    showOnly(sceneOne);
    randoms = ShuffleArrayPre15::Shuffle(lists);
    soundManager = soundRead->get<SoundManager>();
    check = checkTick->get<checkJob>();
    check->Normal();
    savePositions();
    for (int job = 0; job < jobs.count(); ++job) {
        txtUIs[job]->setText(jobs[job]);
    }
    EventManager::StartListening(this, "OnDropEvent", &GameScene::OnDropEvent);
    EventManager::StartListening(this, "CheckYesEvent", &GameScene::checkYesEvent);
    EventManager::StartListening(this, "CheckFailEvent", &GameScene::checkFailEvent);
    EventManager::StartListening(this, "rollOverSound", &GameScene::rollOverSound);
    // Saved again once the page has settled, but only while no label can have left its place.
    after(1, [this] {
        if (sceneOne->isShown()) {
            savePositions();
        }
    });
    soundManager->SoundSub(kHelpClip);
}

// Both lists are cleared first, so a second call replaces the places and does not append to them.
// It must not run once finishGame has rearranged the end pictures, because `endPosition` stands
// for the fixed slots of the page.
void GameScene::savePositions() {
    beginPositions.clear();
    for (const Ref<Node>& label : btns) {
        beginPositions.push_back(label->localPosition());
    }
    endPosition.clear();
    for (const Ref<Node>& picture : endJobs) {
        endPosition.push_back(picture->localPosition());
    }
}

void GameScene::showOnly(Ref<Node> scene) {
    for (const Ref<Node>& each : {sceneOne, sceneTwo, sceneEnd}) {
        each->setShown(each == scene);
    }
}

void GameScene::viewIntro() {
    popupIntro->show();
    btnIntro->hide();
    btnClose->hide();
    soundManager->SoundSub(kHelpClip);
    // The close button comes back once the help has been heard.
    after(soundManager->clipEffects[kHelpClip].seconds(), [this] { btnClose->show(); });
}

void GameScene::closeIntro() {
    popupIntro->hide();
    btnIntro->show();
}

// Serves the first game and a replay alike, so both counters go back to 0 here. The order is not
// shuffled here: onStart has done it for the first game and showReplayEnd for later ones.
void GameScene::goSceneTwo() {
    showOnly(sceneTwo);
    // Left up, it would stand on the next end page before its parade, and a tap there would start a game while the
    // last one's end still runs.
    btnReplay->hide();
    _count = 0;
    _endCount = 0;
    PlayMp3::beginOn(*soundRead);
    stepScene();
}

void GameScene::stepScene() {
    const int job = asked();
    iLook = false;
    // A label compares its node's name with this, so the nodes in `btns` have to be named exactly
    // as in `jobs`.
    sCurrent = jobs[job];
    for (const Ref<Node>& person : viewJobs) {
        person->hide();
    }
    Node& person = *viewJobs[job];
    person.show();
    // Read before the scale is set to 0, as it is the size that the person grows back to.
    _vectorJob = person.localScale();
    person.setLocalScale(0);
    tween::scale(person, _vectorJob, config::MOVE);
    babyStatic = viewJobHeads[job]->get<BabyStatic>();
}

// The label closed `iLook` when it was let go, and it stays closed until the next stepScene. `job`
// is copied into the callback, so the spoken word is the one that was answered.
void GameScene::checkYesEvent() {
    const int job = asked();
    babyStatic->smile();
    check->YesSmile();
    soundManager->SoundSub(1);
    viewResult->show();
    txtResult->setText(jobs[job]);
    after(config::CHANGE, [this, job] {
        soundManager->SoundMain(job);
        viewResult->hide();
        comBackBegin();
    });
}

// The label hid itself after landing at scale 1, so it is shown again, flown home over
// config::Delay and then shrunk to its resting 0.8, ready for a replay.
void GameScene::comBackBegin() {
    Node& label = *btns[asked()];
    label.show();
    tween::moveLocal(label, beginPositions[asked()], config::Delay);
    tween::scale(label, kLabelScale, config::Delay).after(config::Delay);
    check->Normal();
    after(config::CHANGE / 2, [this] { changeScene(); });
}

// `_count` moves on a second before the next turn starts. During that second asked() already means
// the next person, and after the sixth it lies past the end of `randoms`.
void GameScene::changeScene() {
    ++_count;
    after(1, [this] {
        if (_count < jobs.count()) {
            stepScene();
        } else {
            finishGame();
        }
    });
}

// `_count` is left alone, so the same person is asked again. The input opens config::MOVE later,
// together with the second sound and the normal faces.
void GameScene::checkFailEvent() {
    soundManager->SoundSub(2);
    babyStatic->sad();
    check->NoSad();
    tween::moveLocal(btns[asked()], beginPositions[asked()], config::Delay);
    after(config::MOVE, [this] {
        soundManager->SoundSub(4);
        iLook = false;
        check->Normal();
        babyStatic->Normal();
    });
}

void GameScene::rollOverSound() {
    soundManager->SoundSub(3);
}

void GameScene::finishGame() {
    showOnly(sceneEnd);
    // Scales are kept by job but places are taken by slot. If `randoms` begins with 4, picture 4
    // goes to the place picture 0 had at the start and grows to its own scale.
    scaleSave.clear();
    for (const Ref<Node>& picture : endJobs) {
        scaleSave.push_back(picture->localScale());
        picture->setLocalScale(0);
    }
    for (int slot = 0; slot < randoms.count(); ++slot) {
        const int job = randoms[slot];
        Node& picture = *endJobs[job];
        picture.setLocalPosition(endPosition[slot]);
        // Pictures start 2 s apart, the sixth 10 s after the first. Their tweens end in slot
        // order, so `_endCount`, which goSceneTwo set to 0, picks the word that belongs to the
        // picture just grown.
        tween::scale(picture, scaleSave[job], config::Delay)
            .after(config::Delay + kEndStep * static_cast<float>(slot))
            .then(this, [this] { soundManager->SoundMain(randoms[_endCount++]); });
    }
    // The wait has to outlast the parade, because showReplayEnd reshuffles `randoms` while the
    // word callbacks read it.
    after(kReplayAfter, [this] { showReplayEnd(); });
}

void GameScene::showReplayEnd() {
    btnReplay->show();
    randoms = ShuffleArrayPre15::Shuffle(lists);
    tellHost(*this, config::MOVE);
}

void GameScene::createEffectTxt(Ref<Label> label) {
    _currentColor = label->color;
    after(config::Delay, [label] { label->color = kRed; });
    after(config::Delay + kBlinkSeconds, [label] { label->color = kYellow; });
    after(config::Delay + 2 * kBlinkSeconds, [this, label] { label->color = _currentColor; });
}

} // namespace lessons::pre15
