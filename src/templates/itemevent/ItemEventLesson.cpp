/*
 * Carries a lesson from its intro page through a start that takes effect once to an ending that
 * can be claimed once. Commands, taps and effect names arrive through the subscriptions of
 * `setZQKEvent` and go on to the lesson's own hooks, while private flags decide whether a start, a
 * tap or an ending still counts. `ZQKEvent::Gamelock` is true while input is open. The helpers for
 * voices, channels and copies serve the derived lessons.
 */
#include "templates/itemevent/ItemEventLesson.h"

#include "core/ShuffleArray.h"
#include "core/relays/ItemClick.h"
#include "core/relays/LearnClick.h"
#include "core/sound/PlayMp3.h"

namespace lessons {

void ItemEventLesson::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.optional("ISNORANDOM", &ItemEventLesson::ISNORANDOM);
    schema.optional("dataEditor", &ItemEventLesson::dataEditor);
    schema.operation("callSettings", &ItemEventLesson::callSettings);
}

void ItemEventLesson::onCreate() {
    setZQKEvent();
    checkScene(kIntroPage);
}

void ItemEventLesson::onStart() {
    if (habits_.skipsIntroOnReplay && LearnClick::isReplay) {
        start();
    }
}

void ItemEventLesson::setZQKEvent() {
    closeInput();
    // The holder on the lesson's own node wins; without one, a reference set through the schema
    // stays.
    if (const auto own = get<DataEditorMore>()) {
        dataEditor = own;
    }
    listen(LearnEvent::EVENTGAME, &ItemEventLesson::hearCommand);
    listen(LearnEvent::EVENTITEMS, &ItemEventLesson::hearItem);
    listen(LearnEvent::SOUNDEFFECT, &ItemEventLesson::hearEffect);
}

void ItemEventLesson::hearItem(const Payload& item) {
    if (item.node() && hasStarted_ && !hasEnded_) {
        CheckOnItemGame(*item.node());
    }
}

void ItemEventLesson::hearEffect(const Payload& name) {
    if (name.isText()) {
        OnEventEffect(name.text());
    }
}

void ItemEventLesson::CheckOnEventGame(int code) {
    if (code == LearnEvent::START) {
        start();
    } else if (code == LearnEvent::REPLAY) {
        replay();
    } else if (code == LearnEvent::INTRO && habits_.introShowsEndPage) {
        checkScene(kEndPage);
    }
}

void ItemEventLesson::start() {
    // The flag is set before `startBegin` runs, so a second "start", or one that follows the
    // automatic start of a replay, does nothing.
    if (!std::exchange(hasStarted_, true)) {
        startBegin();
    }
}

void ItemEventLesson::replay() {
    if (habits_.setsReplayFlag) {
        // Set before the reload, because `onStart` reads it to skip the intro.
        LearnClick::isReplay = true;
    }
    node().destroy();
    config::replayGame();
}

void ItemEventLesson::drawOrder() {
    _randoms = ShuffleArray::choinRD(!ISNORANDOM, questionCount());
}

void ItemEventLesson::openPlayPage() {
    if (popup()) {
        popup()->PlayBegin();
    }
    checkScene(kPlayPage);
}

void ItemEventLesson::startMusic() {
    PlayMp3::beginOn(*pages()[kPlayPage]);
}

void ItemEventLesson::openEndPage(int page) {
    checkScene(page);
    if (popup()) {
        popup()->PlayEnd();
    }
}

void ItemEventLesson::openInput() {
    // A timer of `openInputAfter` may fire after the ending. The lock then stays false and no
    // answer can be claimed.
    awaitsAnswer_ = !hasEnded_;
    ZQKEvent::Gamelock = awaitsAnswer_;
}

void ItemEventLesson::openInputAfter(float seconds) {
    after(seconds, [this] { openInput(); });
}

void ItemEventLesson::playAnyOf(const List<Sound>& voices, int channel) {
    // The last of several voices is never drawn.
    sounds()->playbegin(channel, voices[randomInt(0, voices.count() - 1)]);
}

// From 3 to 5 with 4 kept for answers, `free` is {3, 5}. If 3 is playing and 5 is not, `idle` is
// {5} and 5 is taken; if both play, one of them is drawn. A channel without a source counts as
// free but not as idle. When all are kept, the clip goes to `firstChannel` after all.
void ItemEventLesson::playOnAnyChannel(Sound clip, int firstChannel, int lastChannel) {
    if (!clip) {
        return;
    }
    List<int> free;
    List<int> idle;
    for (int channel = firstChannel; channel <= lastChannel; ++channel) {
        if (!answerChannels_.contains(channel)) {
            free.push_back(channel);
            if (const auto& sources = sounds()->soundSources;
                sources.hasIndex(channel) && sources[channel] && !sources[channel]->isPlaying()) {
                idle.push_back(channel);
            }
        }
    }
    const List<int>& drawn = !idle.empty() ? idle : free;
    sounds()->playbegin(drawn.empty() ? firstChannel : drawn[randomInt(0, drawn.count())], clip);
}

bool ItemEventLesson::claimEnding() {
    closeInput();
    awaitsAnswer_ = false;
    return !std::exchange(hasEnded_, true);
}

Node& ItemEventLesson::createItem(const Node& original, Node& parent, Vec3 position, float scale) {
    Node& copy = original.clone(parent);
    copy.setLocalScale(scale);
    copy.setLocalPosition(position);
    if (const auto click = copy.get<ItemClick>()) {
        click->setEnabled(false);
    }
    if (const auto animator = copy.get<Animator>()) {
        animator->setEnabled(false);
    }
    return copy;
}

} // namespace lessons
