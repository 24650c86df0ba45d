/*
 * Lets the figures beside a lesson speak, react and carry things. Both talking companions put the
 * text into a label and leave the showing of the bubble to WordButtonLesson::fadeInTwice. Play and
 * review share one private helper in each class and differ in the labels, and for the pair also
 * the animators, that they pass to it. Delayed steps are booked with after, so a caller goes on
 * while the talk or the ride is still under way.
 */
#include "lessons/prestarters/steps/PreStarters01_11/companions.h"

#include "core/config.h"
#include "core/feedback/motions.h"
#include "templates/steps/WordButtonLesson.h"

namespace lessons::prestarters0111 {

namespace {

constexpr float kBubbleWait = 1;
constexpr float kPopupFade = 1.5F;
constexpr float kSpeakFade = 1;
constexpr float kAnswerWait = 3; ///< From the question to the second speaker.
constexpr float kTalkEnds = 5;   ///< And to the end of the answer.
constexpr float kCarWait = 1.5F;
constexpr float kCarSeconds = 1.5F;

} // namespace

ENGINE_COMPONENT(controlPopup, "controlPopup");
ENGINE_COMPONENT(ControlSpeak, "ControlSpeak");
ENGINE_COMPONENT(MoveToCar, "MoveToCar");

void controlPopup::describe(Schema& schema) {
    WindowFigure::describe(schema);
    schema.required("content", &controlPopup::content);
    schema.optional("contentEnd", &controlPopup::contentEnd);
    schema.operation("PlayGame", &controlPopup::PlayGame);
    schema.operation("PlayYes", &controlPopup::PlayYes);
    schema.operation("PlayNo", &controlPopup::PlayNo);
    schema.operation("PlayGameEnd", &controlPopup::PlayGameEnd);
    schema.operation("Normal", &controlPopup::Normal);
}

void controlPopup::PlayGame(const std::string& text) {
    WindowFigure::PlayGame();
    say(content, text);
}

void controlPopup::PlayGameEnd(const std::string& text) {
    // Figure and bubble are checked apart: with no contentEnd, the figure still plays "speak" and
    // only the text is left out.
    if (baby) {
        baby->play("speak");
    }
    if (contentEnd) {
        say(contentEnd, text);
    }
}

void controlPopup::say(Ref<Label> bubble, const std::string& text) {
    bubble->setText(text);
    WordButtonLesson::fadeInTwice(bubble->node(), kBubbleWait, kPopupFade);
}

void ControlSpeak::describe(Schema& schema) {
    schema.required("contents", &ControlSpeak::contents);
    schema.optional("baby", &ControlSpeak::baby);
    schema.optional("babyEnds", &ControlSpeak::babyEnds);
    schema.optional("contentEnds", &ControlSpeak::contentEnds);
    schema.operation("PlayGame", &ControlSpeak::PlayGame);
    schema.operation("PlayGameEnd", &ControlSpeak::PlayGameEnd);
    schema.operation("PlayYes", &ControlSpeak::PlayYes);
    schema.operation("PlayNo", &ControlSpeak::PlayNo);
    schema.operation("Normal", &ControlSpeak::Normal);
}

void ControlSpeak::PlayGame(const std::string& text) {
    // Clears a smile or a sad face left by the last answer before the talk starts. Normal touches
    // only baby, so the review's babyEnds get no such reset.
    Normal();
    talk(baby, contents, text);
}

void ControlSpeak::PlayGameEnd(const std::string& text) {
    talk(babyEnds, contentEnds, text);
}

void ControlSpeak::talk(const List<Ref<Animator>>& speakers, const List<Ref<Label>>& bubbles, const std::string& text) {
    // The talk needs both bubbles: with one or none it ends here, before an animator is touched. A
    // missing speaker costs less, since speaker() gives null for an index past the end and only
    // that part is skipped.
    if (bubbles.count() < 2) {
        return;
    }
    // The list is captured by copy because the two delayed callbacks run after talk has returned,
    // and each of them carries its own copy of this lambda.
    const auto speaker = [speakers](int which) { return which < speakers.count() ? speakers[which] : nullptr; };
    if (const auto asker = speaker(0)) {
        asker->play("speak");
    }
    // Only the second bubble is given the text; the first keeps what it already holds.
    bubbles[1]->setText(text);
    WordButtonLesson::fadeInTwice(bubbles[0]->node(), kBubbleWait, kSpeakFade);
    WordButtonLesson::fadeInTwice(bubbles[1]->node(), kAnswerWait, kSpeakFade);
    // Both delays count from the call, not from each other: the first speaker talks until 3
    // seconds and the second from 3 to 5, so the answer lasts 2 seconds. The second bubble waits
    // for the same kAnswerWait, which keeps it in step with its speaker.
    after(kAnswerWait, [speaker] {
        if (const auto asker = speaker(0)) {
            asker->play("none");
        }
        if (const auto answerer = speaker(1)) {
            answerer->restart("speak");
        }
    });
    after(kTalkEnds, [speaker] {
        if (const auto answerer = speaker(1)) {
            answerer->restart("none");
        }
    });
}

void ControlSpeak::both(std::string_view mood) {
    for (const Ref<Animator>& speaker : baby) {
        if (speaker) {
            speaker->play(mood);
        }
    }
}

void MoveToCar::describe(Schema& schema) {
    schema.required("Item", &MoveToCar::Item);
    schema.required("Pos", &MoveToCar::Pos);
    schema.required("pos1", &MoveToCar::pos1);
    schema.required("pos2", &MoveToCar::pos2);
    schema.required("shopCar", &MoveToCar::shopCar);
    schema.operation("PlayMove", &MoveToCar::PlayMove);
}

void MoveToCar::PlayMove(int item) {
    // The item number picks from all four lists, so each needs an entry at that index. The curve's
    // points are read when the wait is over, not at the call. The ride starts at 1.5 seconds and
    // ends at 3.
    after(kCarWait, [this, item] {
        const Ref<Node> thing = Item[item];
        thing->setParent(shopCar);
        rideCurve(thing, pos1[item]->position(), pos2[item]->position(), Pos[item]->position(), kCarSeconds)
            .ease(Ease::OutQuad);
    });
}

} // namespace lessons::prestarters0111
