#include "lessons/movers2flyers1/Flyers01_14/Flyers01_14.h"

#include "core/text/texts.h"
#include "effects/boards/scene/answerBoards.h"
#include "effects/glows/lines.h"
#include "engine/ui/Canvas.h"
#include "lessons/movers2flyers1/Flyers01_14/cloudFly.h"

namespace lessons::flyers01_14 {

namespace {
constexpr const char* kDots = ".......";
} // namespace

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
    popup()->PlayByStyle({"", "", kDots});
    narrate(clips().clipOne[asked]);
    showPicture(asked);
    current = content().btnWords[asked];
    if (const auto glow = get<ControlLineEffectGlow>()) {
        glow->Play(asked);
    }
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
    if (const auto drop = get<TextDrop>()) {
        drop->PlayDropByMouse(holder().ItemGame[kFlyingWord], {target, holder().ItemGame[kSentenceSlot]}, camera);
    }
}

void Flyers01_14::showAnswer(int asked) {
    const std::string& sentence = content().contents[asked];
    popup()->PlayByStyle({sentence, "", kDots});
    narrate(clips().clipOne[asked]);
    noteAnswer(sentence, sentence, asked, clips().clipOne[asked]);
}

void Flyers01_14::showResults(const List<int>& ListEnds) {
    if (const auto board = boardPage().get<StandFinishTVArrowTwoContent>()) {
        board->PlayEnd(ListEnds, rightTurnsNoted(), dataEditor);
    }
}

} // namespace lessons::flyers01_14
