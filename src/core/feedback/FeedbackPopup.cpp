/*
 * Times the mark, the characters and the first two speech bubbles of a lesson's feedback with
 * delayed steps. Prompts open with beginSpeaking and then pop bubbles, while a judged answer goes
 * through react, which flashes the mark and sets a mood. One character or a pair take separate
 * paths, chosen by the length of kids. The delays of speech, marks and replies scale with
 * TimeWait.
 */
#include "core/feedback/FeedbackPopup.h"

#include "core/events/EventCheck.h"
#include "core/feedback/MoveTweenToPos.h"
#include "core/feedback/TimeControl.h"

namespace lessons {

namespace {
constexpr float kClockStartSeconds = 1;
constexpr float kMarkJumpSeconds = 0.1F;

// In multiples of `TimeWait`.
constexpr float kReplyWaits = 1.4F;
constexpr float kPairMoodWaits = 3;

bool isFeeling(std::string_view mood) {
    return mood == "smile" || mood == "sad";
}
} // namespace

void FeedbackPopup::describe(Schema& schema) {
    schema.optional("check", &FeedbackPopup::check);
    schema.optional("Speaker", &FeedbackPopup::Speaker);
    schema.required("kids", &FeedbackPopup::kids);
    schema.optional("TimeWait", &FeedbackPopup::TimeWait);
    schema.optional("txts", &FeedbackPopup::txts);
    schema.optional("popups", &FeedbackPopup::popups);
    schema.optional("changePos", &FeedbackPopup::changePos);
}

void FeedbackPopup::onStart() {
    checkNone();
}

void FeedbackPopup::PlayBegin() {
    if (const auto clock = get<TimeControl>()) {
        clock->after(kClockStartSeconds, [clock] {
            clock->BeginCount();
            clock->ContinueTime();
        });
    }
}

void FeedbackPopup::PlayEnd() {
    if (const auto clock = get<TimeControl>()) {
        clock->PauseTime();
    }
}

void FeedbackPopup::PlayGame(const List<std::string>& contents) {
    beginSpeaking();
    txts[0]->setText(contents[0]);
    pop(popups[0]);
    // Exactly two, because CheckAndPopup cues the reply itself when there are three labels.
    if (txts.count() == 2) {
        cueReply(contents[1]);
    }
}

void FeedbackPopup::LoopSound() {
    if (kids.count() == 1) {
        kids[0]->play("speak");
    }
    if (Speaker) {
        Speaker->play("speak");
    }
}

void FeedbackPopup::YesPlayEvent() {
    react("yes", "smile");
}

void FeedbackPopup::NoPlayEvent() {
    react("No", "sad");
}

void FeedbackPopup::plaPlayMove(int stt) {
    if (const auto mover = get<MoveTweenToPos>()) {
        mover->MoveToPos(stt);
    }
}

void FeedbackPopup::comeBack() {
    checkNone();
    checkStatus("none");
}

void FeedbackPopup::checkNone() {
    if (check) {
        check->restart("none");
    }
}

void FeedbackPopup::checkStatus(const std::string& istatus) {
    // At least one character is needed, since both branches play on kids[0].
    if (kids.count() > 1) {
        setMoodOfTwo(istatus);
    } else {
        setMoodOfOne(istatus);
    }
}

void FeedbackPopup::beginSpeaking() {
    checkNone();
    checkStatus("speak");
}

void FeedbackPopup::flashMark(std::string_view state) {
    if (check) {
        check->restart(state);
        after(TimeWait, [this] { check->play("none"); });
    }
}

void FeedbackPopup::cueReply(const std::string& reply) {
    txts[1]->setText(reply);
    readLabel(txts[0]);
    // Kept at zero scale so that the bubble, whose label already holds the reply, stays unseen
    // until it pops.
    popups[1]->setLocalScale(0);
    after(replySeconds(), [this] {
        readLabel(txts[1]);
        pop(popups[1]);
    });
}

float FeedbackPopup::replySeconds() const {
    // With TimeWait at 2 this is 2.8 s, so the second of two characters, who starts at 2 s, speaks
    // before the bubble pops.
    return kReplyWaits * TimeWait;
}

void FeedbackPopup::popAgain(PopOptions options) {
    beginSpeaking();
    pop(popups[0], options);
    // With any label count other than two, only the first bubble pops.
    if (txts.count() == 2) {
        popups[1]->setLocalScale(0);
        after(replySeconds(), [this, options] { pop(popups[1], options); });
    }
}

void FeedbackPopup::react(std::string_view mark, const std::string& mood) {
    flashMark(mark);
    const Ref<Node> tapped = *EventCheck::currentGame;
    // The mark moves only when the option is on, a mark exists and an item is recorded as tapped;
    // otherwise it flashes where it stands.
    if (changePos && check && tapped) {
        moveOnto(check->node(), tapped, kMarkJumpSeconds).ease(Ease::OutQuad);
    }
    checkStatus(mood);
}

void FeedbackPopup::setMoodOfOne(const std::string& mood) {
    // Calm comes first, so a text that is neither "speak" nor a feeling leaves the character at
    // "none".
    kids[0]->play("none");
    if (mood == "speak") {
        kids[0]->play("speak");
        after(TimeWait, [this] { fallSilent(*kids[0]); });
    } else if (isFeeling(mood)) {
        kids[0]->play(mood);
    }
}

void FeedbackPopup::setMoodOfTwo(const std::string& mood) {
    playOnBoth("none");
    if (mood == "speak") {
        kids[0]->play("speak");
        after(TimeWait, [this] {
            kids[1]->play("speak");
            kids[0]->play("none");
        });
    } else if (isFeeling(mood)) {
        playOnBoth(mood);
    }
    // Queued for any mood, even "none". With TimeWait at 2, the first character speaks until 2 s
    // and the second from then until this step at 6 s; a smile also ends at 6 s unless another
    // step changes it sooner.
    after(kPairMoodWaits * TimeWait, [this] { playOnBoth("none"); });
}

void FeedbackPopup::playOnBoth(std::string_view state) {
    kids[0]->play(state);
    kids[1]->play(state);
}

} // namespace lessons
