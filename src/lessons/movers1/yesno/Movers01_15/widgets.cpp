/*
 * Works the reply board, the acting pictures and the two balloons of a true-or-false lesson. In
 * all three a flag of true means a false sentence, and it selects index 1 of the replies and of
 * the balloons. A picture is first shown by Play() and then acts through choin(), and a balloon
 * stage leaves its right word in EventCheck::CurrentName for the lesson to compare.
 */
#include "lessons/movers1/yesno/Movers01_15/widgets.h"

#include "core/config.h"
#include "core/events/EventCheck.h"
#include "core/events/ZQKEvent.h"
#include "core/nodeLists.h"
#include "effects/balls/Ball.h"
#include "effects/balls/BalloonFly.h"

namespace lessons::movers0115 {
namespace {
constexpr float kBalloonScale = 0.7F;
} // namespace

ENGINE_COMPONENT(choinRandomTrueFalse, "choinRandomTrueFalse");
ENGINE_COMPONENT(sceneViewStatic, "sceneViewStatic");
ENGINE_COMPONENT(DoBall, "DoBall");

void choinRandomTrueFalse::describe(Schema& schema) {
    ReplyBoard::describe(schema);
    schema.needs("DoBall");
}

void choinRandomTrueFalse::onStart() {
    ReplyBoard::onStart();
    // The places are recorded at the start, because play() puts the answers back on them for each
    // question.
    beginPos = {answerOf(0, 0)->localPosition(), answerOf(1, 1)->localPosition()};
}

void choinRandomTrueFalse::play(int stt, bool ischeck) {
    ready(stt);
    for (const int row : {0, 1}) {
        const Ref<Node> answer = answerOf(row, stt);
        if (const auto ball = answer->get<Ball>()) {
            ball->Reset();
            answer->show();
            answer->setLocalPosition(beginPos[row]);
        }
    }
    const int right = ischeck ? 1 : 0;
    // The right word goes first: for a false sentence words[1] is passed before words[0].
    writeReplies(stt, words[right], words[1 - right]);
}

void choinRandomTrueFalse::PlaySound(int stt) {
    soundSave = sound.clips[stt];
    hideAnswersShortly();
    after(config::Delay, [this, stt] {
        sound.audioContent->playClip(sound.clips[stt]);
        txtShow->setText("");
    });
}

void sceneViewStatic::describe(Schema& schema) {
    schema.required("scenes", &sceneViewStatic::scenes);
}

void sceneViewStatic::onStart() {
    hideAll(scenes);
}

void sceneViewStatic::Play(int stt) {
    hideAll(scenes);
    scenes[stt]->show();
    scenes[stt]->get<Animator>()->restart("begin");
}

void sceneViewStatic::choin(bool isCheck, int stt) {
    // The state is named after the sentence's truth, so a flag of true plays "false".
    scenes[stt]->get<Animator>()->restart(isCheck ? "false" : "true");
}

void DoBall::describe(Schema& schema) {
    WordButtons::describe(schema);
    schema.optional("wordOnes", &DoBall::wordOnes);
    schema.optional("MAXBALL", &DoBall::MAXBALL);
}

void DoBall::onStart() {
    // PlayGameBall() uses ballSaves[0] and ballSaves[1], so MAXBALL must be at least 2.
    makeBlankButtons(MAXBALL, kBalloonScale);
    node().getOrAdd<BalloonFly>().Balloons = ballSaves;
}

void DoBall::PlayGameBall(int stt, bool isCheck) {
    showAll(ballSaves);
    for (const auto& [balloon, word] :
         {std::pair{ballSaves[0], lowerCase(words[stt])}, {ballSaves[1], lowerCase(wordOnes[stt])}}) {
        balloon->setName(word);
        balloon->child(0).get<Label>()->setText(word);
    }
    ballCurrent = ballSaves[isCheck ? 1 : 0];
    // The word is read back from the label, already in lower case. With the words "Cat" and "Dog"
    // and a false sentence, this gives "dog".
    EventCheck::CurrentName = ballCurrent->child(0).get<Label>()->text();
    get<BalloonFly>()->flyAll();
    ZQKEvent::Gamelock = true;
}

void DoBall::StopBall() {
    get<BalloonFly>()->StopFly();
}

} // namespace lessons::movers0115
