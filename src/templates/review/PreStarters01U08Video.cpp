/*
 * Runs the rounds of a review game whose right answers can lead into videos. PlayGame lays out
 * cards or three pictures and opens the input after a pause; the base class judges the tap and
 * comes back through sendOff, sayAnswer and celebrate. That leads to EndYes, directly or by way of
 * the videos, which clears the question before changeScene counts it and asks the next one or
 * finishes. The videos play on the intro page, so that page has to be hidden again between
 * questions.
 */
#include "templates/review/PreStarters01U08Video.h"

#include "core/nodeLists.h"
#include "effects/boards/VideoTV.h"

namespace lessons {
namespace {

constexpr float kBeforePraiseSeconds = 1.5F;

struct EffectChannel {
    std::string_view name;
    int channel;
};
constexpr EffectChannel kEffectChannels[] = {{"win", 7},      {"gameover", 7}, {"click", 1}, {"effect", 1},
                                             {"firework", 6}, {"jump", 3},     {"drop", 10}, {"star", 6}};

} // namespace

ENGINE_COMPONENT(PreStarters01U08Video, "PreStarters01U08Video");

PreStarters01U08Video::PreStarters01U08Video()
    : ReviewGame({.arrival = Ease::InSine,
                  .leaving = Ease::Linear,
                  .videos = {.usesPresenter = false, .lateItem = 1, .hasRewards = false, .logsEnd = false}}) {}

void PreStarters01U08Video::describe(Schema& schema) {
    ReviewGame::describe(schema);
    schema.optional("TIMEDELAY", &PreStarters01U08Video::TIMEDELAY);
    schema.optional("isVideo", &PreStarters01U08Video::isVideo);
}

void PreStarters01U08Video::onStart() {
    ReviewGame::onStart();
    editor->GameAction(kGameStep);
}

void PreStarters01U08Video::startBegin() {
    createMascot();
    _spine->setPosition(Pos[kMascotPlace]);
    openGame();
}

// With TIMEDELAY at 3 and no videos, the pictures are dealt after 1.5 seconds and a frame, and the
// input opens 3 seconds later. Cards skip the first wait, and with videos config::Delay replaces
// the second.
Routine PreStarters01U08Video::PlayGame() {
    if (isChoin) {
        cards_.Choin(0, review::CardTable::Decoys::OtherIds);
    } else {
        co_await waitSeconds(TIMEDELAY / 2);
        pictures_.choose(drawPictures(), true);
        co_await nextFrame();
        pictures_.deal(0, true);
    }
    showQuestionScene();
    co_await waitSeconds(isVideoContent ? config::Delay : TIMEDELAY);
    claw_.lineTip();
    openQuestion();
}

// Needs at least one image with the answer's id and two with other ids. For answer b among a, b, c
// and d, it returns b first and then two of the other three in shuffled order.
List<Ref<Node>> PreStarters01U08Video::drawPictures() const {
    List<Ref<Node>> right;
    List<Ref<Node>> others;
    for (const Ref<Node>& picture : data().images) {
        (review::clickId(*picture) == answer() ? right : others).push_back(picture);
    }
    others = ShuffleArray::shuffleGameObject(others);
    return {right[0], others[0], others[1]};
}

void PreStarters01U08Video::sendOff(Ref<Node> item) {
    tween::move(item, Pos[kAnswerPlace], config::Delay).ease(style.leaving).then(this, [this] {
        if (effect) {
            playEffectAt(Pos[kAnswerPlace]);
        }
    });
}

Sound PreStarters01U08Video::sayAnswer() {
    const Sound word = bank().clipOne[question()];
    narrate(word);
    return word;
}

void PreStarters01U08Video::celebrate(Sound word, Ref<Node> item) {
    if (!IsLoopSound) {
        narrate(word);
    }
    if (isVideoContent) {
        after(kBeforePraiseSeconds, [this, item] { videos_.playPraise(item); });
    } else {
        EndYes(item);
    }
}

// Both timers start together, so the question is cleared config::Delay before the page is hidden
// and the count moves on. The item is not needed, because clearQuestion handles whole lists.
void PreStarters01U08Video::EndYes(Ref<Node> /*item*/) {
    after(config::MOVE, [this] { clearQuestion(); });
    after(config::MOVE + config::Delay, [this] {
        pages()[kIntroPage]->hide();
        changeScene();
    });
}

void PreStarters01U08Video::clearQuestion() {
    if (!data().scenes.empty()) {
        hideAll(data().scenes);
    } else {
        soundEffect("yes");
        for (const Ref<Node>& picture : data().images) {
            picture->setLocalPosition(_PosOut);
        }
        claw_.letGo();
    }
    soundEffect("drop");
}

// When advance refuses, nothing is scheduled, so a repeated call cannot ask or finish twice for
// the last question.
void PreStarters01U08Video::changeScene() {
    if (advance(questionCount())) {
        after(config::CHANGE / 2, [this] {
            editor->sub->child(0).get<Label>()->setText("");
            askOrFinish(questionCount());
        });
    }
}

void PreStarters01U08Video::prepareWinBoard(VideoTV& board) const {
    board.isVideo = isVideo;
}

void PreStarters01U08Video::playEndVideo(bool isWin) {
    if (isVideoContent) {
        videos_.playEnding(isWin, true);
        parkSoundControl();
    }
}

// A name that is not in the table plays nothing. OnEventEffect deals with "yes" and "no" before it
// calls this.
void PreStarters01U08Video::playNamedEffect(const std::string& name) {
    for (const EffectChannel& effectChannel : kEffectChannels) {
        if (effectChannel.name == name) {
            sounds()->playbegin(effectChannel.channel, editor->effectClip(name));
        }
    }
}

} // namespace lessons
