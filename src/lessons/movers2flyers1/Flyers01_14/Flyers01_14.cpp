#include "lessons/movers2flyers1/Flyers01_14/Flyers01_14.h"

#include "effects/boards/scene/answerBoards.h"
#include "engine/ui/Canvas.h"
#include "lessons/movers2flyers1/Flyers01_14/cloudFly.h"

namespace lessons::flyers01_14 {

ENGINE_COMPONENT(Flyers01_14, "Flyers01_14");

Flyers01_14::Flyers01_14() : GunShotLesson(pace()) {}

GunShotPace Flyers01_14::pace() {
    GunShotPace pace = steadyTargetsPace();
    pace.revealFlight = 2;
    pace.revealAnswer = 3.5F;
    pace.logsUnknownNames = false;
    return pace;
}

void Flyers01_14::describe(Schema& schema) {
    GunShotLesson::describe(schema);
    schema.required("camera", &Flyers01_14::camera);
}

Ref<cloudFly> Flyers01_14::clouds() const {
    return get<cloudFly>();
}

void Flyers01_14::ask(int asked) {
    showPictureQuestion(asked);
    narrate(clips().clipOne[asked]);
    current = content().btnWords[asked];
    if (const auto cloud = clouds()) {
        cloud->active(true);
        cloud->PlayFly(targets());
    }
}

void Flyers01_14::shotFired() {
    if (const auto cloud = clouds()) {
        cloud->StopFly();
    }
}

void Flyers01_14::hideCloud() {
    if (const auto cloud = clouds()) {
        cloud->active(false);
    }
}

void Flyers01_14::triesAgain() {
    if (const auto cloud = clouds()) {
        cloud->PlayFly(targets());
    }
}

void Flyers01_14::fly(Ref<Node> target) {
    flyIntoSentence(target, camera);
    // The cloud stays in sight until the answer's word leaves it: after a right shot at once, and at the fail limit
    // once the gun has shot the right target for the child to see.
    hideCloud();
}

void Flyers01_14::revealShot(Ref<Node> target) {
    // Without a gun nothing shoots the right card, and no word flies: the cloud goes at once, so that no card stays
    // in sight to be tapped through the sentence.
    if (!gun()) {
        hideCloud();
    }
    GunShotLesson::revealShot(target);
}

void Flyers01_14::showAnswer(int asked) {
    const std::string& sentence = content().contents[asked];
    popup()->PlayByStyle({sentence, "", kQuestionDots});
    narrate(clips().clipOne[asked]);
    noteAnswer(sentence, sentence, asked, clips().clipOne[asked]);
}

void Flyers01_14::showResults(const List<int>& ListEnds) {
    if (const auto board = boardPage().get<StandFinishTVArrowTwoContent>()) {
        board->PlayEnd(ListEnds, rightTurnsNoted(), dataEditor);
    }
}

} // namespace lessons::flyers01_14
