/*
 * Fills and reads up to three speech bubbles on top of the base popup's question, mark and moods.
 * A whole dialogue runs on timers from PlayGame or PlayGameResult, while other methods show a
 * single text when the lesson calls them. Labels, bubbles and characters are addressed by the same
 * index, so their lists must line up.
 */
#include "core/feedback/CheckAndPopup.h"

#include "core/config.h"
#include "core/feedback/ShowTweenPopup.h"

namespace lessons {

namespace {
constexpr int kThirdBubble = 2;

constexpr float kDimAlpha = 0.5F;
constexpr float kDimSeconds = 0.4F;
constexpr float kBlinkSeconds = 0.2F;
constexpr int kBlinks = 7;
} // namespace

ENGINE_COMPONENT(CheckAndPopup, "CheckAndPopup");

void CheckAndPopup::describe(Schema& schema) {
    FeedbackPopup::describe(schema);
    schema.optional("type", &CheckAndPopup::type);
    schema.optional("Style", &CheckAndPopup::Style);
}

void CheckAndPopup::PlayGame(const List<std::string>& contents) {
    FeedbackPopup::PlayGame(contents);
    // The base cues a reply only for exactly two labels, so with three it is cued here and never
    // twice. With TimeWait at 2, the second bubble pops at 2.8 s and the third at 4.8 s.
    if (txts.count() == 3) {
        cueReply(contents[1]);
        after(replySeconds() + TimeWait, [this, text = contents[kThirdBubble]] {
            pop(popups[kThirdBubble]);
            showAndRead(txts[kThirdBubble], text);
        });
    }
}

void CheckAndPopup::PlayGameResult(const List<std::string>& contents) {
    beginSpeaking();
    showAndRead(txts[0], contents[0]);

    const float secondSeconds = TimeWait * config::Delay;
    if (txts.count() == 2 || txts.count() == 3) {
        // The text is captured by value, because contents is a reference that may be gone when the
        // step runs.
        after(secondSeconds, [this, text = contents[1]] { showAndRead(txts[1], text); });
    }
    if (txts.count() == 3) {
        after(secondSeconds + TimeWait,
              [this, text = contents[kThirdBubble]] { showAndRead(txts[kThirdBubble], text); });
    }
}

void CheckAndPopup::PlayFinish() {
    popAgain({.swellSeconds = config::CHANGE / 2});
}

void CheckAndPopup::plaPlayMove(int stt) {
    FeedbackPopup::plaPlayMove(stt);
    if (const auto mover = get<ShowTweenPopup>()) {
        mover->MoveToPos(stt);
    }
}

void CheckAndPopup::PlayByStyle(const List<std::string>& contents) {
    if (Style == 0) {
        // Undoes ReturnNone, which leaves this bubble at scale zero.
        popups[0]->setLocalScale(1);
        showAndRead(txts[0], contents[0]);
    }
}

void CheckAndPopup::PlayWhenYes(const List<std::string>& contents) {
    if (type == 0) {
        showAndRead(txts[1], contents[1]);
    }
}

void CheckAndPopup::PlayWhenEnd(const List<std::string>& contents) {
    if (type == 0) {
        flashMark("yes");
        showAndRead(txts[kThirdBubble], contents[kThirdBubble]);
    }
}

void CheckAndPopup::playReadByPopup(const List<std::string>& contents, int stt) {
    showAndRead(txts[stt], contents[stt]);
    speakBriefly(stt);
}

void CheckAndPopup::playReadByPopupAndAnim(const List<std::string>& contents, int stt) {
    if (showAndRead(txts[stt], contents[stt])) {
        speakBriefly(stt);
    }
}

void CheckAndPopup::PlayAlpha(int stt) {
    Node& label = txts[stt]->node();
    tween::fade(label, kDimAlpha, kDimSeconds).ease(Ease::OutBack);
    tween::fade(label, 1, kBlinkSeconds).ease(Ease::OutBack).after(config::Delay).repeat(kBlinks);
}

void CheckAndPopup::MoveToPopup(Ref<Node> begin) {
    if (popups[kThirdBubble]) {
        BeginMoveToPopup(begin, kThirdBubble);
    }
}

// Unlike MoveToPopup, this expects the entry of popups to be set. The item is hidden only once its
// flight has ended.
void CheckAndPopup::BeginMoveToPopup(Ref<Node> begin, int sttPopup) {
    moveOnto(begin, popups[sttPopup], config::Delay).after(config::Delay).then(this, [begin] { begin->hide(); });
}

void CheckAndPopup::ReturnNone() {
    popups[0]->setLocalScale(0);
}

void CheckAndPopup::fallSilent(Animator& kid) {
    kid.restart("none");
}

void CheckAndPopup::speakBriefly(int kid) {
    kids[kid]->play("speak");
    // Timed by config::CHANGE, so changing TimeWait does not lengthen this speech.
    after(config::CHANGE, [this, kid] { kids[kid]->play("none"); });
}

} // namespace lessons
