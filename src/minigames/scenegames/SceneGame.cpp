/*
 * Shared steps for the scene games: a progress bar that fills by half segments, muting that
 * outlasts a scene, and levels with lives. A derived game calls these helpers from its own
 * handlers. Lives and the level index belong to one game object, while the mute state is shared
 * between games.
 */
#include "minigames/scenegames/SceneGame.h"

#include "core/ShuffleArray.h"

namespace lessons {

namespace {

constexpr int kSegments = 3;
constexpr int kFrameParts = 3;
constexpr float kHalfFull = 0.5F;
constexpr float kFillSeconds = 0.5F;

/// Holds from one scene game to the next, but not in lessons, which have no button to end it.
RunVar<bool> isMuted;

} // namespace

void SceneGame::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("Progress", &SceneGame::Progress);
    schema.optional("checkProgress", &SceneGame::checkProgress);
    schema.optional("btnMusic", &SceneGame::btnMusic);
    schema.optional("wellDone", &SceneGame::wellDone);
}

// With checkProgress at 1, the first call fills child 3 from 0 to 0.5. The next, once that fill
// has left 0, takes it to 1 and moves checkProgress to 2. After six such calls it is 4, and the
// range check ignores further ones.
void SceneGame::ChangeProgress() {
    if (checkProgress < 1 || checkProgress > kSegments) {
        return;
    }
    Node& segment = Progress->child(kFrameParts + checkProgress - 1);
    if (segment.get<Image>()->fillAmount == 0) {
        tween::fill(segment, kHalfFull, kFillSeconds);
    } else {
        tween::fill(segment, 1, kFillSeconds);
        ++checkProgress;
    }
}

// The state is applied before the first tap, so a scene entered while muted shows its mark.
// btnMusic is optional in the schema but needed here.
void SceneGame::wireMuteButton() {
    applyMuting();
    btnMusic->tapped.connect(this, [this] {
        isMuted = !isMuted;
        applyMuting();
    });
}

void SceneGame::applyMuting() const {
    sound::setVolume(isMuted ? 0 : 1);
    btnMusic->node().child(0).setShown(isMuted);
}

void SceneGame::showWellDone() const {
    if (wellDone) {
        wellDone->show();
    }
}

void LevelGame::describe(Schema& schema) {
    SceneGame::describe(schema);
    schema.required("DataGame", &LevelGame::DataGame);
    schema.optional("indexLV", &LevelGame::indexLV);
    schema.optional("mangSong", &LevelGame::mangSong);
    schema.required("textMangSong", &LevelGame::textMangSong);
    schema.required("textQues", &LevelGame::textQues);
}

// The items are shuffled in place, so an index into them is good only after this call.
void LevelGame::dealLevel() {
    ShuffleArray::ShuffleArrayItem(level().item);
    textQues->setText(level().ques.stringQuestion);
}

void LevelGame::showLives() const {
    textMangSong->setText(concat(mangSong));
}

void LevelGame::SelectWrong() {
    if (mangSong <= 0) {
        return;
    }
    --mangSong;
    showLives();
    if (mangSong == 0) {
        GameOver();
    }
}

void LevelGame::GameOver() {
    logInfo("GameOver");
}

} // namespace lessons
