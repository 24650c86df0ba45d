/*
 * Runs a shooting game in which the child hits the word of frequency that fits the question.
 * `startBegin` lets the `Frequency` board, if there is one, name the words before the first turn,
 * while `prepare` fills three parallel lists with each slot's question, place and right word.
 * `ask` reads them and sets `current`, with which the targets' captions are compared. `showAnswer`
 * turns the slot's word and place into the id of the full sentence and its sound.
 */
#include "lessons/movers2flyers1/Movers02_03/Movers02_03.h"

#include "core/widgets/pictureViews.h"
#include "core/widgets/shooting.h"
#include "core/widgets/sweeps.h"
#include "core/widgets/wordAids.h"
#include "effects/boards/scene/answerBoards.h"
#include "effects/glows/lines.h"
#include "lessons/movers2flyers1/Movers02_03/Frequency.h"

namespace lessons::movers02_03 {

namespace {
// Lies above the ids that a match can give, which run from 0 to 16.
constexpr int kNoAnswer = 100;
constexpr int kBlinks = 5;
constexpr float kBlinkAfter = 1; ///< From the reveal to the right button's blink and its word's flight.

/// The right word of each question slot, as an index into the words.
constexpr int kSlotWords[] = {3, 1, 3, 1, 2, 4, 0};

/// The answers that a word has, by the index of their place among the content's `Words`. Later pairs win.
struct Answer {
    // An index into `contents`, as `place` is into `Words` and `id` into `contentAnswer` and
    // `clipTwo`. So {2, 0, 6} means that the third word with the first line's place has answer 6.
    int adverb;
    int place;
    int id;
};
constexpr Answer kAnswers[] = {{1, 1, 9},  {1, 3, 10}, {1, 5, 11}, {2, 0, 6},  {2, 1, 7}, {2, 4, 8},
                               {3, 3, 12}, {3, 0, 13}, {3, 2, 14}, {4, 5, 15}, {4, 2, 16}};
// Their ids are the places themselves, 0 to 5, which is why the table above starts at 6.
constexpr int kPlacesOfNever = 6; ///< The first word has an answer for each of the first six places.
} // namespace

ENGINE_COMPONENT(Movers02_03, "Movers02_03");

Movers02_03::Movers02_03() : GunShotLesson(pace()) {}

GunShotPace Movers02_03::pace() {
    GunShotPace pace = steadyTargetsPace();
    pace.beforeNextQuestion = {config::CHANGE};
    pace.retry = config::MOVE;
    pace.revealAnswer = config::CHANGE / 2;
    pace.revealCalm = config::Delay;
    pace.wordsStay = false;
    pace.logsUnknownNames = false;
    pace.playsMusic = false;
    return pace;
}

void Movers02_03::describe(Schema& schema) {
    GunShotLesson::describe(schema);
    schema.optional("_wordSteps", &Movers02_03::_wordSteps);
    schema.optional("_Question", &Movers02_03::_Question);
    schema.optional("_wordWhere", &Movers02_03::_wordWhere);
}

void Movers02_03::startBegin() {
    const auto board = get<Frequency>();
    if (!board) {
        GunShotLesson::startBegin();
        return;
    }
    // The board names the words on the intro page first, and the play page comes with the first question.
    drawOrder();
    if (popup()) {
        popup()->PlayBegin();
    }
    if (const auto decoration = get<EffectChange>()) {
        decoration->activeEffect();
    }
    board->Play(content().contents);
    after(kBoardSeconds, [this] {
        checkScene(kPlayPage);
        beginTurn();
    });
    // Runs at once, not after the wait, so that the slots and captions are ready before the first
    // question is asked.
    prepare();
}

void Movers02_03::drawOrder() {
    _randoms = ShuffleArray::choinRD(!ISNORANDOM, content().btnWords.count());
}

void Movers02_03::prepare() {
    if (const auto arrow = shooter()) {
        arrow->begin(holder().ItemGame[kGun], targets());
    }
    fillSlots();
    // `hits` and `rightTarget` go by these captions, so `contents` needs a word for each target,
    // in the same order.
    for (int i = 0; i < targets().count(); ++i) {
        captionOf(targets()[i]->node()).setText(content().contents[i]);
    }
}

void Movers02_03::fillSlots() {
    const List<std::string>& words = content().contents;
    const List<wordManagers>& lines = content().Words;
    // Five words give seven slots, as many as `kSlotWords` has entries; its highest index, 4,
    // needs all five words.
    const int slots = words.count() + 2;
    _wordSteps = List<std::string>(slots);
    _Question = List<std::string>(slots);
    _wordWhere = List<std::string>(slots);
    for (int i = 0; i < lines.count() && i < slots; ++i) {
        _Question[i] = lines[i].word;
        _wordWhere[i] = lines[i].wordLeft;
    }
    if (lines.count() < slots) {
        _Question[lines.count()] = lines[0].word;
    }
    for (int slot = 0; slot < std::ssize(kSlotWords) && slot < slots; ++slot) {
        _wordSteps[slot] = words[kSlotWords[slot]];
    }
    // Done after the loop, so that the last slot has the first line's place even if a seventh line
    // has already filled it.
    constexpr int kLastSlot = std::ssize(kSlotWords) - 1;
    if (kLastSlot < slots) {
        _wordWhere[kLastSlot] = lines[0].wordLeft;
    }
}

// Matches by text, not by index, and goes on after a match, so if two lines name the same place
// the later entry decides.
int Movers02_03::findByAnswer(const std::string& adverb, const std::string& place) const {
    const List<std::string>& words = content().contents;
    const List<wordManagers>& lines = content().Words;
    int found = kNoAnswer;
    for (int where = 0; where < kPlacesOfNever && where < lines.count(); ++where) {
        if (adverb == words[0] && place == lines[where].wordLeft) {
            found = where;
        }
    }
    for (const Answer& each : kAnswers) {
        if (adverb == words[each.adverb] && place == lines[each.place].wordLeft) {
            found = each.id;
        }
    }
    return found;
}

void Movers02_03::ask(int asked) {
    popup()->PlayGame({_Question[asked], concat("I .... go to the ", _wordWhere[asked], "."), kQuestionDots});
    narrate(clips().clipOne[asked]);
    showPicture(asked);
    // Set before the scale is played, which needs it, and kept for `hits` and `rightTarget` until
    // the next question.
    current = _wordSteps[asked];
    if (const auto glow = get<ControlLineEffectGlow>()) {
        glow->Play(asked);
    }
    if (const auto states = get<ControlTarget>()) {
        states->clear();
    }
    if (const auto scale = get<FrequencyGamePlay>()) {
        scale->Play(current, content().contents);
    }
    fadeInFindRect();
}

bool Movers02_03::hits(const Node& item) const {
    return captionOf(item).text() == current;
}

// Needs no slot number, because `ask` has already put the right word in `current`. The first
// button with that caption is taken, and the result is empty if none has it.
Ref<Node> Movers02_03::rightTarget(int /*asked*/) const {
    for (const Ref<Image>& button : targets()) {
        if (captionOf(button->node()).text() == current) {
            return button->node();
        }
    }
    return {};
}

// May be empty: each caller here tests it first, so the lesson can run without the arrow.
Ref<Shooter> Movers02_03::shooter() const {
    return get<shootArrow>();
}

void Movers02_03::aimAt(Ref<Node> target) {
    if (const auto arrow = shooter()) {
        arrow->PlayGame(target);
    }
}

void Movers02_03::revealShot(Ref<Node> target) {
    if (!shooter()) {
        return;
    }
    after(kBlinkAfter, [this, target] {
        findRect = target->get<Image>();
        // A target without a picture gets neither the blink nor the flight.
        if (!findRect) {
            return;
        }
        // The blink and the word's flight start together; neither waits for the other.
        tween::fade(target, 0, config::Delay).repeat(kBlinks);
        fly(target);
    });
}

void Movers02_03::moveTargets() {
    if (const auto arrow = shooter()) {
        arrow->HideShoot();
    }
}

void Movers02_03::hitRightly() {
    // Only the presence of `ControlTarget` matters here: it decides whether the gun plays its
    // "yes".
    if (get<ControlTarget>()) {
        itemGame(kGun).get<Animator>()->restart("yes");
    }
}

void Movers02_03::missed() {
    if (const auto arrow = shooter()) {
        arrow->PlayNo();
    }
}

void Movers02_03::showAnswer(int asked) {
    // Slot 0 pairs `words[3]` with the first line's place and gets 13; slot 6 pairs `words[0]`
    // with that same place and gets 0, provided no later line repeats it.
    const int id = findByAnswer(_wordSteps[asked], _wordWhere[asked]);
    const std::string& sentence = content().contentAnswer[id];
    popup()->playReadByPopup({"", sentence, kQuestionDots}, 1);
    narrate(clips().clipTwo[id]);
    // Reads the latest result, so the turn must be decided and recorded before the answer is
    // shown.
    if (!_checkResult.checks.back()) {
        return; // A failed question is told its answer, but the board replays only right ones.
    }
    noteAnswer(_Question[asked], sentence, asked, clips().clipTwo[id]);
    if (const auto arrow = shooter()) {
        arrow->PlayYes();
    }
}

void Movers02_03::showResults(const List<int>& ListEnds) {
    if (const auto board = boardPage().get<StandFinishTVFrequency>()) {
        // Only right answers are noted, so the record already lines up with the list.
        board->PlayEnd(ListEnds, _checkResult, dataEditor, _wordSteps);
    }
}

} // namespace lessons::movers02_03
