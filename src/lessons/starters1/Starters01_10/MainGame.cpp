/*
 * Steps through the screens by the static `NScreenStep`, which indexes the words, the sentence
 * heads and the pictures alike. A button reports its verdict through `checkTrue` or `checkFail`,
 * and after a right word it calls `updateParamScreen`. That raises the counter and goes on to
 * `changeScreen`, directly or by way of a result view. `changeScreen` sets up the next sentence
 * and lifts the lock on drops, or loads the finish scene.
 */
#include "lessons/starters1/Starters01_10/MainGame.h"

#include "core/config.h"
#include "core/sound/PlayMp3.h"
#include "engine/scene/Scenes.h"
#include "lessons/starters1/Starters01_10/companions.h"

namespace lessons::starters01_10 {

namespace {
constexpr const char* kGap = "........";
constexpr float kFaceSeconds = config::CHANGE * 0.5F;
constexpr float kResultPause = config::CHANGE * 0.5F;
} // namespace

ENGINE_COMPONENT(MainGame, "Starters01_10.MainGame");

// Word and head belong together by index: entry 4 pairs "Dirty" with "My little brother is".
// Reordering one list means reordering the other and `scenes` with it.
const List<std::string> MainGame::words{"Weak", "Strong", "Slow", "Fast", "Dirty", "Clean", "Good", "Bad"};
const List<std::string> MainGame::contents{
    "John is",     "Bob is",    "Tom is", "Brad is", "My little brother is", "My litte sister is",
    "The girl is", "The boy is"};

void MainGame::describe(Schema& schema) {
    schema.required("txtContent", &MainGame::txtContent);
    schema.required("faceCheck", &MainGame::faceCheck);
    schema.required("listButtonContent", &MainGame::listButtonContent);
    schema.required("buttonTarget", &MainGame::buttonTarget);
    schema.required("soundGB", &MainGame::soundGB);
    schema.required("scenes", &MainGame::scenes);
    schema.required("scenesResults", &MainGame::scenesResults);
}

void MainGame::onCreate() {
    // The lock outlives scenes: a new game must not inherit one from a game that was left.
    isAnswered = false;
}

void MainGame::onStart() {
    checkFaceAminals = faceCheck->get<Animator>();
    checkFaceAminals->play("face_normal");
    soundManager = soundGB->get<sound::SManager>();
    txtContent->setText(contents[0] + kGap);
    soundManager->SoundBG(0);
    // Static like the lock, so each new game has to set it back.
    NScreenStep = 0;
    choinViewScene(0);
    PlayMp3::beginOn(*soundGB);
}

void MainGame::checkTrue() {
    checkFaceAminals->play("smile");
    soundManager->SoundSub(0);
    after(kFaceSeconds, [this] { faceCheck->hide(); });
}

void MainGame::checkFail() {
    checkFaceAminals->play("sad");
    soundManager->SoundSub(1);
    after(kFaceSeconds, [this] { faceCheck->hide(); });
}

void MainGame::updateParamScreen() {
    // Uses the number of the screen just answered, so it has to come before the counter is raised.
    soundManager->SoundMain(NScreenStep);
    NScreenStep = NScreenStep + 1;
    after(kResultPause, [this] {
        // The counter is already raised here: 1 after the first screen leads straight to the
        // second, 2 after the second leads to the first result view.
        if (NScreenStep % 2 == 1) {
            changeScreen();
        } else {
            viewWinComplete();
        }
    });
}

void MainGame::choinViewScene(int NScene) {
    for (const Ref<Node>& picture : scenes) {
        picture->hide();
    }
    scenes[NScene]->show();
}

void MainGame::choinViewResult(int NResult) {
    for (const Ref<Node>& view : scenesResults) {
        view->hide();
    }
    scenesResults[NResult]->show();
}

void MainGame::choinResult(int choinResult) {
    // Only 2, 4, 6 and 8 have a view. A value of 4 gives view 1 and sounds 2 and 3, one for each
    // screen of the pair.
    if (choinResult < 2 || choinResult > kScreens || choinResult % 2 != 0) {
        return;
    }
    const int view = choinResult / 2 - 1;
    choinViewResult(view);
    run(readTwoSound(2 * view));
}

Routine MainGame::readTwoSound(int isound) {
    soundManager->soundReadResult(isound);
    // The second sound is timed from the start of the first, not from its end.
    co_await waitSeconds(config::CHANGE);
    soundManager->soundReadResult(isound + 1);
}

void MainGame::deacticveGame() {
    listButtonContent->hide();
    buttonTarget->hide();
    for (const Ref<Node>& picture : scenes) {
        picture->hide();
    }
}

void MainGame::viewWinComplete() {
    deacticveGame();
    choinResult(NScreenStep);
    after(kResultPause, [this] { changeScreen(); });
}

void MainGame::changeScreen() {
    // After the eighth answer the counter is 8, one past the last entry of the lists, so nothing
    // may be indexed with it. `isAnswered` stays set on that path, and drops remain unjudged while
    // the finish scene is awaited.
    if (NScreenStep < kScreens) {
        txtContent->setText(contents[NScreenStep] + kGap);
        listButtonContent->show();
        buttonTarget->show();
        choinViewScene(NScreenStep);
        isAnswered = false;
        return;
    }
    after(config::CHANGE, [] { engine::scenes().load(SceneNames::kFinish); });
}

} // namespace lessons::starters01_10
