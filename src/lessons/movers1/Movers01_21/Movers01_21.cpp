/*
 * Plays each question in two stages. First the child shoots one of two melons: a wrong one costs a
 * heart and opens the input again, a right one leads after a pause to the balloon stage, which the
 * base class runs. The overrides further down then supply the reward, the reading and the end of
 * the turn. The figure's part is left to ControlMove, and is skipped when that component is
 * absent.
 */
#include "lessons/movers1/Movers01_21/Movers01_21.h"

#include "effects/balls/Ball.h"
#include "effects/balls/throws.h"
#include "effects/boards/scene/keyWordBoards.h"
#include "lessons/movers1/Movers01_21/ControlMove.h"

namespace lessons::movers01_21 {

namespace {
// melon(i) counts on from kFirstMelon, so 0 and 1 give items 6 and 7. A third melon would reach
// item 8, which is the figure.
constexpr int kMelons = 2;
constexpr float kMelonStageSeconds = 2; ///< From a melon's verdict to the balloons' stage, or to the next try.
constexpr const char* kDots = "......";
constexpr const char* kDottedAnswer = "................   .  ................................";
} // namespace

ENGINE_COMPONENT(Movers01_21, "Movers01_21");

Movers01_21::Movers01_21()
    : BalloonWordLesson({.beforeNextQuestion = {config::Delay},
                         .beforeFinish = {config::Delay},
                         .balloonsAfter = LessonWait{.timePlays = 1},
                         .landAfter = 1,
                         .readAfter = config::Delay,
                         .comfortAfter = 1,
                         .retryAfter = {config::CHANGE}}) {}

void Movers01_21::describe(Schema& schema) {
    BalloonWordLesson::describe(schema);
    schema.optional("_melonOld", &Movers01_21::_melonOld);
}

void Movers01_21::setZQKEvent() {
    BalloonWordLesson::setZQKEvent();
    listen(LearnEvent::EVENTITEMSSTEP, &Movers01_21::hearMelon);
}

void Movers01_21::prepare() {
    if (const auto mover = get<ControlMove>()) {
        mover->begimStart(content().scenes, holder().ItemGame[kFigure]);
    }
    // Emptied first, or a second run would add its places behind the old ones, while PlayGame
    // reads only the first two.
    _melonOld.clear();
    for (int i = 0; i < kMelons; ++i) {
        _melonOld.push_back(melon(i).localPosition());
    }
}

void Movers01_21::PlayGame() {
    const int asked = question();
    sweep();
    fadeInFindRect();
    readInBubble({content().contentAnswer[asked], kDots}, 0);
    popup()->playReadByPopup({"", kDottedAnswer}, 1);
    openInputAfter(TIMEPPLAY);
    // Undoes the last question: both melons were hidden for the balloons, and the ones that were
    // shot had burst or flown to the bubble.
    for (int i = 0; i < kMelons; ++i) {
        melon(i).show();
        melon(i).get<Ball>()->Reset();
        melon(i).setLocalPosition(_melonOld[i]);
    }
    _countWord = 0;
    _strSave.clear();
    decideTurn(true);
    if (const auto mover = get<ControlMove>()) {
        mover->BeginMove(asked);
        if (const auto animator = figureAnimator()) {
            // Off while ControlMove's tween brings the figure in. answeredRightly turns it on
            // again.
            animator->setEnabled(false);
        }
    }
    narrate(clips().clipOne[asked]);
}

void Movers01_21::hearMelon(const Payload& item) {
    if (item.node() && !hasEnded()) {
        CheckcheckMelon(*item.node());
    }
}

void Movers01_21::CheckcheckMelon(Node& item) {
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    const Ref<Node> shot(item);
    item.get<Ball>()->Boom();
    itemGame(kMarker).setLocalPosition(item.localPosition());
    const int asked = question();
    // The caption has to match wordLeft exactly, without the space that lineStart adds: a melon
    // reading "It is" is right, and the balloons' line then begins with "It is ".
    if (captionOf(item).text() == content().Words[asked].wordLeft) {
        popup()->YesPlayEvent();
        soundEffect("yes");
        popup()->BeginMoveToPopup(shot, 1);
        after(kMelonStageSeconds, [this, asked] { beginBalloonStage(asked); });
    } else {
        popup()->NoPlayEvent();
        soundEffect("no");
        loseHeart();
        // Only the input opens again. The question is not read anew, and the melon is not reset
        // before the next PlayGame.
        after(kMelonStageSeconds, [this] { openInput(); });
    }
}

void Movers01_21::beginBalloonStage(int asked) {
    for (int i = 0; i < kMelons; ++i) {
        melon(i).hide();
    }
    startBalloons(asked);
}

// The animator is enabled before it is told to play, since PlayGame left it off. checkDrop takes
// the question that BeginMove stored there.
void Movers01_21::answeredRightly() {
    if (const auto mover = get<ControlMove>()) {
        if (const auto animator = figureAnimator()) {
            animator->setEnabled(true);
            animator->play("heo");
        }
        mover->checkDrop(holder().ItemGame[kDropPlace]);
    }
    if (const auto cart = get<BakeMoveCart>()) {
        cart->PlayMove(_count);
    }
}

void Movers01_21::readAnswer(int asked) {
    popup()->YesPlayEvent();
    _checkResult.contentsOne.push_back(content().contentAnswer[asked]);
    readInBubble({"", content().Words[asked].word, ""}, 1);
    narrate(clips().clipTwo[asked]);
}

// The turn is ended from here, after a pause that leaves the finished sentence in view.
void Movers01_21::afterReading(int /*asked*/) {
    after(config::CHANGE * 2, [this] { endTurn(); });
}

void Movers01_21::showResults(const List<int>& ListEnds) {
    handToBoard<StandFinishTVMovers01_21>(ListEnds);
}

} // namespace lessons::movers01_21
