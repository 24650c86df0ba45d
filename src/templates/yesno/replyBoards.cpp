/*
 * Writes a question's two replies on its answers and on a hidden copy of the right one, then flies
 * that copy to the bubble. A question begins with play(), where ready() stores the content number
 * and brings the copy back before the words are written. PlaySound() comes after it, since the
 * stored number tells which answers to hide. The two boards share this path and differ in how they
 * pick words, place answers and end the flight.
 */
#include "templates/yesno/replyBoards.h"

#include "core/ShuffleArray.h"
#include "effects/balls/Ball.h"

namespace lessons {
namespace {
constexpr float kHideAnswersSeconds = 1.5F;
constexpr float kRiseSeconds = 0.6F;
constexpr float kFlightSeconds = 1;
constexpr float kVanishSeconds = 0.3F;
constexpr float kSayAfterVanishing = 1; ///< From the moment it starts to vanish.
constexpr int kPairs = 3;

// Replies lie in pairs (0, 1), (2, 3), (4, 5), so an even one has its partner after it and an odd
// one before it: 4 gives 5, and 5 gives 4.
int otherReply(int reply) {
    return reply % 2 == 0 ? reply + 1 : reply - 1;
}
} // namespace

ENGINE_COMPONENT(choinRandomYesNo, "choinRandomYesNo");
ENGINE_COMPONENT(choinYesNoMover0209, "choinYesNoMover0209");

void ReplyBoard::describe(Schema& schema) {
    schema.required("list", &ReplyBoard::list);
    schema.required("words", &ReplyBoard::words);
    schema.optional("sound", &ReplyBoard::sound);
    schema.required("txtShow", &ReplyBoard::txtShow);
    schema.required("popup2", &ReplyBoard::popup2);
}

void ReplyBoard::onStart() {
    txtShow->node().setLocalScale(0);
    // Taken before any flight: flyReply() leaves the label at the bubble, and ready() needs the
    // way back.
    begin = txtShow->node().localPosition();
    txtShow->setText("");
}

void ReplyBoard::ready(int stt) {
    NumberStt = stt;
    txtShow->node().setLocalScale(0);
    txtShow->node().setLocalPosition(begin);
}

void ReplyBoard::writeReplies(int stt, const std::string& right, const std::string& other) {
    list[0].YesNo[stt]->setText(right);
    txtShow->setText(right);
    list[1].YesNo[stt]->setText(other);
}

void ReplyBoard::hideAnswersShortly() {
    // The number is copied as the timer starts, so a question on another content within these 1.5
    // seconds keeps its answers.
    after(kHideAnswersSeconds, [this, stt = NumberStt] {
        answerOf(0, stt)->hide();
        answerOf(1, stt)->hide();
    });
}

// The copy arrives after 0.6 + 1 = 1.6 seconds, just after the answers go at 1.5, and `landed`
// runs at 2.6, while the label still has its text.
void ReplyBoard::flyReply(std::function<void()> landed) {
    hideAnswersShortly();
    const Ref<Node> flyer = txtShow->node();
    tween::scale(flyer, 1, kRiseSeconds).ease(Ease::OutBack).then(this, [this, flyer, landed = std::move(landed)] {
        tween::moveRect(flyer, popup2->localPosition(), kFlightSeconds)
            .ease(Ease::Linear)
            .then(this, [this, flyer, landed] {
                tween::scale(flyer, 0, kVanishSeconds).ease(Ease::OutBack);
                after(kSayAfterVanishing, [this, landed] {
                    landed();
                    txtShow->setText("");
                });
            });
    });
}

void choinRandomYesNo::describe(Schema& schema) {
    ReplyBoard::describe(schema);
    schema.needs("gameBall");
}

void choinRandomYesNo::play(int stt, bool ischeck) {
    ready(stt);
    const int right = ischeck ? 1 : 0;
    writeReplies(stt, words[right], words[1 - right]);
}

void choinRandomYesNo::PlaySound(int stt) {
    // `stt` numbers the reply here, so with two clips it must be 0 or 1. With any other count the
    // reply flies in silence and soundSave keeps its value.
    const bool hasBothClips = sound.clips.count() == 2;
    if (hasBothClips) {
        soundSave = sound.clips[stt];
    }
    flyReply([this, hasBothClips, stt] {
        if (hasBothClips) {
            sound.audioContent->playClip(sound.clips[stt]);
        }
    });
}

void choinYesNoMover0209::describe(Schema& schema) {
    ReplyBoard::describe(schema);
    schema.needs("gameBall");
}

void choinYesNoMover0209::onStart() {
    ReplyBoard::onStart();
    // The places of content 0 serve for whatever content play() is given.
    statPos = {answerOf(0, 0)->localPosition(), answerOf(1, 0)->localPosition()};
}

void choinYesNoMover0209::play(int n, bool ischeck, int stt) {
    ready(stt);
    const bool swapped = ShuffleArray::randomBoolean();
    const Ref<Node> right = answerOf(0, stt);
    const Ref<Node> other = answerOf(1, stt);
    other->setLocalPosition(statPos[swapped ? 0 : 1]);
    right->setLocalPosition(statPos[swapped ? 1 : 0]);
    for (const auto& [answer, state] : {std::pair{other, "yellow"}, std::pair{right, "none"}}) {
        if (answer->get<Ball>()) {
            answer->show();
            answer->get<Animator>()->restart(state);
        }
    }
    setcontent(n, ischeck, stt);
}

void choinYesNoMover0209::setcontent(int i, bool isCheck, int stt) {
    // Kind 1 with isCheck set gives 2 * 1 + 1 = 3: words[3] is right and words[2] is the other.
    // All three kinds together need six words.
    if (i >= 0 && i < kPairs) {
        const int right = 2 * i + (isCheck ? 1 : 0);
        writeReplies(stt, words[right], words[otherReply(right)]);
    }
    // Read back from the label, so a kind outside 0 to 2 yields the text that already stood there.
    current = txtShow->text();
}

void choinYesNoMover0209::PlaySound(int /*stt*/) {
    // flyReply() calls its argument unconditionally, and an empty std::function would throw, hence
    // a lambda that does nothing.
    flyReply([] {});
}

} // namespace lessons
