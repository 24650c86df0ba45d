#include "lessons/movers2flyers1/Flyers01_10/Flyers01_10.h"

#include "core/widgets/pictureViews.h"
#include "effects/boards/scene/answerBoards.h"
#include "effects/glows/lines.h"

namespace lessons::flyers01_10 {

namespace {
constexpr const char* kDots = ".......";
} // namespace

ENGINE_COMPONENT(Flyers01_10, "Flyers01_10");

Flyers01_10::Flyers01_10()
    : GunShotLesson({.beforeNextQuestion = {2 * config::CHANGE},
                     .effects = {{"effect", 0}, {"yes", 1}, {"no", 2}, {"gun", 3}, {"gameover", 5}},
                     .verdict = {.timeDelays = 1.0F / 3},
                     .praise = config::CHANGE - 1,
                     .answer = 2,
                     .calm = 1,
                     .retry = config::CHANGE,
                     .revealFlight = 1,
                     .revealAnswer = config::CHANGE,
                     .revealCalm = config::Delay,
                     .heartsReplaceLimit = true,
                     .wordsStay = true}) {}

void Flyers01_10::describe(Schema& schema) {
    GunShotLesson::describe(schema);
    schema.optional("IsshowChoin", &Flyers01_10::IsshowChoin);
}

void Flyers01_10::ask(int asked) {
    const wordManagers& lines = content().Words[asked];
    popup()->PlayGame({lines.wordLeft, lines.wordBetween, kDots});
    narrate(clips().clipOne[asked]);
    showPicture(asked);
    current = content().btnWords[asked];
    if (const auto glow = get<ControlLineEffectGlow>()) {
        glow->Play(asked);
    }
    if (IsshowChoin) {
        dataEditor->view(current);
    }
}

void Flyers01_10::showAnswer(int asked) {
    const wordManagers& lines = content().Words[asked];
    popup()->PlayWhenYes({lines.wordLeft, lines.wordRight, kDots});
    narrate(clips().clipTwo[asked]);
    _checkResult.contentsOne.push_back(lines.wordLeft);
    _checkResult.contentsThree.push_back(lines.wordRight);
    _checkResult.sttSoundOne.push_back(asked);
    _checkResult.clips.push_back(clips().clipTwo[asked]);
}

void Flyers01_10::showResults(const List<int>& ListEnds) {
    if (const auto board = boardPage().get<StandFinishTVArrowTwoContent>()) {
        board->PlayEnd(ListEnds, rightTurnsNoted(), dataEditor);
    }
}

} // namespace lessons::flyers01_10
