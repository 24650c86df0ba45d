/*
 * Judges a tapped colour by comparing its ItemClick id with the question's content, and gives the
 * verdict by sound, voice and popup. After a right colour a marker flies in, is loaded with the
 * question's paint and is handed to paint; after a wrong one checkFail takes over. Neither path
 * calls changeScene here, so the member's overrides have to move the lesson on.
 */
#include "templates/itemevent/ColourLesson.h"

#include "core/relays/ItemClick.h"

namespace lessons {

namespace {
constexpr float kPromptVoiceSeconds = 1.2F;
constexpr float kVerdictVoiceSeconds = 0.1F;

// The two voices of `clipTwo`.
constexpr int kPraise = 0;
constexpr int kComfort = 1;
} // namespace

ColourLesson::ColourLesson()
    : BoardLesson({.logsUnknownNames = true,
                   .startShowsSweep = false,
                   .beforeFinish = {config::CHANGE},
                   .boardOnLastPage = false}) {}

void ColourLesson::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("MAXSCENE", &ColourLesson::MAXSCENE);
    schema.required("_color", &ColourLesson::_color);
}

void ColourLesson::prompt(int asked, Vec3 bubblePlace) {
    if (popup()) {
        itemGame(kBubble).show();
        popup()->playReadByPopup({content().contentAnswer[asked]}, 0);
    }
    sounds()->SoundRead(SoundSources::kReading, clips().clipOne[asked], kPromptVoiceSeconds);
    swoop(itemGame(kBubble), bubblePlace);
    openInputAfter(TIMEPPLAY);
}

void ColourLesson::CheckOnItemGame(Node& item) {
    // Tested before claimAnswer, so a tap on some other item neither claims the answer nor closes
    // the input.
    if (item.name() != "color") {
        logDebug("none");
        return;
    }
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    const int asked = question();
    const bool isRight = item.get<ItemClick>()->id == content().contents[asked];
    showVerdict(asked, isRight);
    soundEffect(isRight ? "yes" : "no");
    sounds()->SoundRead(SoundSources::kReading, clips().clipTwo[isRight ? kPraise : kComfort], kVerdictVoiceSeconds);
    if (isRight) {
        popup()->YesPlayEvent();
        decideTurn(true);
        // The question is captured, and the paint is loaded only when the marker has arrived.
        swoop(itemGame(kMarker), {}).then(this, [this, asked] { loadMarker(asked); });
    } else {
        popup()->NoPlayEvent();
        // Raised before checkFail, so an override sees the present miss already counted. No result
        // is noted on this path; that is left to the override.
        ++_countFail;
        checkFail();
    }
}

void ColourLesson::loadMarker(int asked) {
    Node& load = itemGame(kMarker).child(0);
    load.show();
    // _color is read by question index, so it needs an entry for each question, in the order of
    // the content.
    load.get<Image>()->color = _color[asked];
    playEffect(kPaintClip);
    paint(asked);
}

void ColourLesson::putMarkerAway(std::function<void()> done) {
    // The callback is moved into the step because it must outlive this call. It runs last, when
    // paint and bubble are hidden, so it may start the next turn without either being hidden
    // afterwards.
    swoop(itemGame(kMarker), itemGame(kMarkerHome).localPosition()).then(this, [this, done = std::move(done)] {
        itemGame(kMarker).child(0).hide();
        itemGame(kBubble).hide();
        done();
    });
}

Tween ColourLesson::swoop(Node& node, Vec3 to) {
    return tween::moveRect(node, to, config::MOVE).ease(Ease::InBack);
}

void ColourLesson::finishGame() {
    sweep();
    BoardLesson::finishGame();
}

} // namespace lessons
