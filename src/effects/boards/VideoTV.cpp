/*
 * Replays the right answers on the screen and then opens the win panel, or opens the game-over
 * panel for a lost game. Play gives each answer its own timer, and the last one leads to showWin.
 * Both panels open through openPanel, which clears the replay away and returns the star holder at
 * place 0 with the stars from place 1.
 */
#include "effects/boards/VideoTV.h"

#include "core/Brige.h"
#include "core/config.h"
#include "effects/boards/EndGame.h"
#include "engine/animation/TextEffect.h"
#include "vocabulary/video/video.h"

namespace lessons {
namespace {

constexpr float kLastAnswerSeconds = 4;
constexpr float kHostAfterWinSeconds = config::Delay + 3;
constexpr int kStarHolder = 4; ///< Among a panel's children.

void light(Ref<Node> star) {
    // The star holder passes through here too, and a node without an animator is skipped.
    if (const auto animator = star->get<Animator>()) {
        animator->play("light");
    }
}

} // namespace

ENGINE_COMPONENT(VideoTV, "VideoTV");

void VideoTV::describe(Schema& schema) {
    schema.optional("TIMEWAIT", &VideoTV::TIMEWAIT);
    schema.optional("score", &VideoTV::score);
    schema.optional("Fullscore", &VideoTV::Fullscore);
    schema.optional("isVideo", &VideoTV::isVideo);
}

Ref<Node> VideoTV::createGame(Ref<Node> parent, std::string_view path) {
    return EndGame::createGame(parent, path);
}

void VideoTV::onCreate() {
    win = createGame(node(), "Prefabs/Gamewin");
    GameOver = createGame(node(), "Prefabs/gameOver");
    screen().hide();
}

void VideoTV::onStart() {
    node().child(2).hide();
}

void VideoTV::Play(const DataFinish& endData, Ref<DataEditorMore> data) {
    for (const int question : endData.stt) {
        // The question number is both the time slot and the index into the lists. The timer holds
        // copies of the record and the data, so the caller need not keep them.
        after(TIMEWAIT * static_cast<float>(question), [this, endData, data, question] {
            showAnswer(endData, question);
            data->_soundManager->playbegin(SoundSources::kReading, endData.clips[question]);
            // The numbers must run from 0 without gaps for this to mark the last answer: with 0, 1
            // and 2 it holds at 2, and the win follows 4 seconds later. An empty list schedules
            // nothing, so no win appears.
            if (const int stars = endData.stt.count(); question + 1 == stars) {
                after(kLastAnswerSeconds, [this, stars] { showWin(stars); });
            }
        });
    }
}

void VideoTV::showAnswer(const DataFinish& answers, int question) {
    screen().show();
    const Ref<video> panel = screen().get<video>();
    if (isVideo) {
        // Set before callAgain, which is to play this link.
        panel->subvideo = answers.links[question];
        run(panel->callAgain());
    } else {
        // A board of still scenes may lack the video component; in video mode it is required.
        if (panel) {
            panel->setEnabled(false);
        }
        showOnly(answers.games, question);
    }

    caption().get<Label>()->setText(answers.contents[question]);
    caption().get<TextEffect>()->play();
    const Ref<Animator> flourish = node().child(1).child(1).get<Animator>();
    flourish->setEnabled(true);
    flourish->restart("play");
}

void VideoTV::showWin(int stars) {
    for (int place = 0; const Ref<Node>& star : openPanel(win)) {
        // The holder is place 0, so with three stars places 0 to 3 are shown, which makes exactly
        // three stars.
        star->setShown(place <= stars);
        ++place;
        // The place has already moved on, so the holder's turn comes after one Delay and the first
        // star's after two.
        after(config::Delay * static_cast<float>(place), [star] { light(star); });
    }
    tellHost(*this, kHostAfterWinSeconds);
}

void VideoTV::gameOver() {
    for (int place = 0; const Ref<Node>& star : openPanel(GameOver)) {
        // With a score of 2 and a Fullscore of 5, five stars are shown and the first two are lit,
        // all at once.
        if (place <= score) {
            light(star);
        }
        star->setShown(place <= Fullscore);
        ++place;
    }
}

List<Ref<Node>> VideoTV::openPanel(Ref<Node> panel) {
    screen().hide();
    caption().hide();
    panel->show();
    return panel->child(kStarHolder).descendants();
}

} // namespace lessons
