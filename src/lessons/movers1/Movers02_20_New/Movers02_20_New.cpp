/*
 * Deals a memory game and carries it from tap to verdict. PlayGame resets the try and lays out the
 * cards, CheckOnItemGame turns and records up to two of them, and judge compares their pair
 * numbers and goes on to turnBack or takePair. Timers link the steps, and input stays closed from
 * the second tap until turnBack reopens it or the next deal begins. _countCard and
 * _checkResult.sttSoundOne describe the current try and must be reset together, or judge would
 * compare cards of an earlier one.
 */
#include "lessons/movers1/Movers02_20_New/Movers02_20_New.h"

#include "core/Brige.h"
#include "core/widgets/pictureViews.h"
#include "effects/boards/scene/StandFinishTVFlyers01_07.h"
#include "effects/cards/flipCards.h"
#include "effects/glows/lines.h"

namespace lessons::movers02_20_new {

namespace {
constexpr int kTurnClip = 4;      ///< In the effect bank: a card turns.
constexpr float kFaceSeconds = 1; ///< From a tap to its card's face, and its reading.
constexpr float kPraiseSeconds = config::Delay;
constexpr float kTurnBackSeconds = 2; ///< From a wrong verdict to the cards face down.
constexpr float kFirstFlight = config::Delay;
constexpr float kSecondFlight = 1;
constexpr float kGoneSeconds = 1;                ///< From the verdict to the pair's vanishing and its picture.
constexpr float kMoveOnSeconds = config::CHANGE; ///< From the verdict to the scheduling of the next deal.
constexpr float kFadeSeconds = config::Delay;

// Only takePair schedules the next deal, so a lesson for which this is false would stop at its
// first pair; the schema rule rejects it.
bool removesPairs(const Component& lesson) {
    return lesson.get<ControlLineEffect>() || lesson.get<viewScreen>();
}
} // namespace

ENGINE_COMPONENT(Movers02_20_New, "Movers02_20_New");

Movers02_20_New::Movers02_20_New()
    : BoardLesson({.effects = {{"effect", 0}, {"yes", 1}, {"no", 2}, {"gun", 3}, {"drop", 6}, {"gameover", 5}},
                   .playsFinishSound = false}) {}

void Movers02_20_New::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("posBegin", &Movers02_20_New::posBegin);
    schema.optional("_countCard", &Movers02_20_New::_countCard);
    schema.rule<Movers02_20_New>([](const Movers02_20_New& lesson) -> std::string {
        if (!removesPairs(lesson)) {
            return "a found pair is taken away only by a viewScreen or a ControlLineEffect, and its node has neither";
        }
        return {};
    });
}

// Upper cards come first in image and their partners follow: with 3 pairs, card(1) belongs to
// card(4). Every entry used must carry a FlipFlopCard.
FlipFlopCard& Movers02_20_New::card(int index) const {
    return *content().image[index]->get<FlipFlopCard>();
}

void Movers02_20_New::PlayGame() {
    sweep();
    fadeInFindRect(kFadeSeconds);
    decideTurn(true); // A deal ends only with a pair.
    openInputAfter(TIMEPPLAY);
    setcontents();
    _countCard = 0;
    _countFail = 0;
    // Two empty slots, because CheckOnItemGame assigns by index and does not append.
    _gameCurrent = {Ref<Node>(), Ref<Node>()};
    _tranGame.clear();
    _checkResult.sttSoundOne.clear();
    if (const auto lines = get<ControlLineEffect>()) {
        lines->clear();
    }
}

void Movers02_20_New::setcontents() {
    const int pairs = pairCount();
    const List<int> places = ShuffleArray::createList(pairs);
    for (int i = 0; i < pairs; ++i) {
        FlipFlopCard& upper = card(i);
        FlipFlopCard& lower = card(pairs + i);
        faceOf(upper.node()).setText(content().contents[i]);
        // While _old is set, the deal numbers the pair and records both home places; later deals
        // only move the cards.
        if (upper._old) {
            upper._old = false;
            upper.sttSound = i;
            lower.sttSound = i;
            upper.OldPos = upper.node().localPosition();
            lower.OldPos = lower.node().localPosition();
        } else {
            // Reads the recorded home places, not the current ones, so moves already made in this
            // loop do not matter: with places {2, 0, 1}, card 0 goes to the home of card 2.
            // sttSound moves with the card and still names its pair.
            upper.node().setLocalPosition(card(places[i]).OldPos);
            lower.node().setLocalPosition(lower.OldPos);
        }
        upper.IsAbove = true;
        faceOf(lower.node()).setText(content().contentAnswer[i]);
        lower.IsAbove = false;
    }
}

void Movers02_20_New::readSound(bool upper, int i) {
    narrate((upper ? clips().clipOne : clips().clipTwo)[i]);
}

void Movers02_20_New::CheckOnItemGame(Node& item) {
    const auto tapped = item.get<FlipFlopCard>();
    // A card already turned is refused, or a double tap would match it with itself.
    if (!tapped || tapped->click || _countCard >= 2) {
        return;
    }
    tapped->click = true;
    ++_countCard;
    tapped->FLipflop();
    const Ref<Node> shown(item);
    after(kFaceSeconds, [this, tapped, shown] {
        playEffect(kTurnClip);
        readSound(tapped->IsAbove, tapped->sttSound);
        _tranGame.push_back(shown);
    });
    _checkResult.sttSoundOne.push_back(tapped->sttSound);
    _gameCurrent[_countCard - 1] = shown;
    if (_countCard == 2) {
        // No third tap may come in while the verdict is pending. The wait outlasts kFaceSeconds,
        // so the second card's reading starts before judge runs.
        closeInput();
        after(kVerdictSeconds, [this] { judge(); });
    }
}

void Movers02_20_New::judge() {
    const List<int>& turned = _checkResult.sttSoundOne;
    if (turned[0] != turned[1]) {
        soundEffect("no");
        if (popup()) {
            after(kPraiseSeconds, [this] { popup()->NoPlayEvent(); });
        }
        after(kTurnBackSeconds, [this] { turnBack(); });
        return;
    }
    soundEffect("yes");
    if (popup()) {
        after(kPraiseSeconds, [this] { popup()->YesPlayEvent(); });
    }
    if (removesPairs(*this)) {
        takePair(turned[0]);
    }
}

void Movers02_20_New::turnBack() {
    for (const Ref<Node>& each : _gameCurrent) {
        FlipFlopCard& turned = *each->get<FlipFlopCard>();
        turned.reset();
        turned.click = false;
    }
    _checkResult.sttSoundOne.clear();
    _tranGame.clear();
    ++_countFail;
    // Left at 2, this count would make CheckOnItemGame ignore every tap.
    _countCard = 0;
    openInput();
}

void Movers02_20_New::takePair(int pair) {
    tween::moveLocal(_gameCurrent[0], posBegin, kFirstFlight).ease(Ease::OutQuad);
    tween::moveLocal(_gameCurrent[1], posBegin, kSecondFlight).ease(Ease::OutQuad);
    // The pair is captured by value, so the vanishing does not depend on _gameCurrent. It falls at
    // the end of the second flight, as both take 1 second.
    after(kGoneSeconds, [this, pair, found = _gameCurrent] {
        for (const Ref<Node>& each : found) {
            each->setLocalScale(0);
        }
        _tranGame.clear();
        if (const auto lines = get<ControlLineEffect>()) {
            lines->Play(pair);
        }
        if (const auto view = get<viewScreen>()) {
            view->PlayNoneRandom(pair, content().scenes);
        }
    });
    // The two waits add up: changeScene comes 2 * config::CHANGE after the verdict.
    after(kMoveOnSeconds, [this] { after(config::CHANGE, [this] { changeScene(); }); });
}

void Movers02_20_New::showResults(const List<int>& ListEnds) {
    if (!handTo<StandFinishTVFlyers01_07>(ListEnds)) {
        tellHost(*this, config::Delay);
    }
}

} // namespace lessons::movers02_20_new
