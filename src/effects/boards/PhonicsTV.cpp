/*
 * Replays the collected pictures on a timetable that Play lays out in advance. Each picture grows
 * in its own slot, and the end of its growth calls endGame, which takes the entry at _countEnd and
 * moves the counter on. The lists of contents and clips must therefore be as long as games.
 */
#include "effects/boards/PhonicsTV.h"

#include "core/Brige.h"
#include "core/config.h"
#include "engine/animation/TextEffect.h"

namespace lessons {
namespace {
constexpr int kCaptionPanelChild = 1;
constexpr int kReplayButtonChild = 2;

constexpr float kPictureGrowSeconds = 1.6F;
constexpr float kFlourishSeconds = 2;
constexpr float kButtonAfterLastSeconds = 2;
} // namespace

ENGINE_COMPONENT(PhonicsTV, "PhonicsTV");

void PhonicsTV::describe(Schema& schema) {
    schema.optional("TIMEWAIT", &PhonicsTV::TIMEWAIT);
    schema.optional("scale", &PhonicsTV::scale);
}

void PhonicsTV::onStart() {
    node().child(kReplayButtonChild).hide();
}

void PhonicsTV::Play(const DataFinish& endData, Ref<DataEditorMore> data) {
    _endData = endData;
    _data = data;
    float slot = 0;
    for (const Ref<Node>& picture : _endData.games) {
        picture->setLocalScale(0);
        picture->hide();
        // With three pictures and a TIMEWAIT of 5, growth starts at 0, 5 and 10 seconds and the
        // steps follow at 1.6, 6.6 and 11.6. The button comes at 17.
        tween::scale(picture, scale, kPictureGrowSeconds).ease(Ease::OutBack).after(slot).then(this, [this] {
            endGame();
        });
        slot += TIMEWAIT;
    }
    after(slot + kButtonAfterLastSeconds, [this] { finish(); });
}

void PhonicsTV::endGame() {
    showCaption(_endData.contents[_countEnd]);
    _data->_soundManager->playbegin(SoundSources::kReading, _endData.clips[_countEnd]);
    showOnly(_endData.games, _countEnd);
    ++_countEnd;
}

void PhonicsTV::showCaption(const std::string& text) {
    const Node& panel = node().child(kCaptionPanelChild);
    panel.child(0).get<Label>()->setText(text);
    panel.child(0).get<TextEffect>()->play();

    const auto flourish = panel.child(1).get<Animator>();
    flourish->setEnabled(true);
    flourish->restart("play");
    // TIMEWAIT should stay above this time, or one step's timer would stop the next step's
    // flourish.
    after(kFlourishSeconds, [flourish] { flourish->setEnabled(false); });
}

void PhonicsTV::finish() {
    node().child(kReplayButtonChild).show();
    // The steps read this record, so it is cleared after the last of them.
    _endData.reset();
    tellHost(*this, config::Delay);
}

} // namespace lessons
