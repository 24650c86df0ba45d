/*
 * Carries a lesson from turn to turn. `startBegin` draws the order, opens the page and schedules
 * `PlayGame`, which parks the cards and pictures; after a pause `openTurn` opens the input and
 * hands the layout to the subclass. The subclass judges the pick and calls `changeScene`, which
 * leads back to `PlayGame` or on to `finishGame`. Beside this, `readSoundLoop` keeps rescheduling
 * itself until the ending cancels it. Pictures collected on the way gather in `endData`, which the
 * end board plays.
 */
#include "phonics/starters/PhonicsLesson.h"

#include "core/relays/ItemClick.h"
#include "core/widgets/sweeps.h"
#include "effects/boards/PhonicsTV.h"
#include "engine/animation/TextEffect.h"
#include "templates/itemevent/effectBank.h"

namespace lessons {
namespace {

constexpr float kLayoutSeconds = 2;
constexpr float kLargeCopyScale = 2.5F;
/// A percentage above one of these earns the star of the same index.
constexpr std::array kStarThresholds{15.0F, 50.0F, 95.0F};

// Children of the end page.
constexpr int kCollection = 0;
constexpr int kReplayButton = 2;

} // namespace

PhonicsLesson::PhonicsLesson(const PhonicsPace& pace)
    : ItemEventLesson({.setsReplayFlag = true, .introShowsEndPage = pace.introShowsEndPage}), pace_(pace) {}

void PhonicsLesson::describe(Schema& schema) {
    ItemEventLesson::describe(schema);
    schema.optional("TIMEDELAY", &PhonicsLesson::TIMEDELAY);
    schema.optional("TIMEPPLAY", &PhonicsLesson::TIMEPPLAY);
    schema.optional("FAILMAX", &PhonicsLesson::FAILMAX);
    schema.optional("MAXITEM", &PhonicsLesson::MAXITEM);
    schema.optional("Numbers", &PhonicsLesson::Numbers);
    // The loop is scheduled and cancelled by this name, so the string must stay the same here, in
    // `startBegin`, in `readSoundLoop` and in `stopWordLoop`.
    schema.operation("readSoundLoop", &PhonicsLesson::readSoundLoop);
}

void PhonicsLesson::OnEventEffect(const std::string& name) {
    playFromBank(*sounds(), clips(), ShuffleArray::dict(), name);
}

void PhonicsLesson::onCreate() {
    ItemEventLesson::onCreate();
    if (pace_.setsUpAtCreation) {
        beginSetup();
    }
}

void PhonicsLesson::startBegin() {
    drawOrder();
    if (const auto decoration = get<EffectChange>()) {
        decoration->activeEffect();
    }
    openPlayPage();
    // Setup reads the resting places of the cards and pictures, so it has to run before the first
    // `PlayGame` parks them all on one point.
    if (!pace_.setsUpAtCreation) {
        beginSetup();
    }
    after(secondsOf(pace_.beforeFirstTurn), [this] { PlayGame(); });
    if (const float wordLoop = secondsOf(pace_.beforeWordLoop); wordLoop > 0) {
        performAfter("readSoundLoop", wordLoop);
    } else {
        readSoundLoop();
    }
    startMusic();
}

void PhonicsLesson::beginSetup() {
    for (int word = 0; word < cardCount(); ++word) {
        showCue(word, false);
    }
    // With no words to check, this tests the slot table alone. If it fails, `_oldPos` stays empty
    // and each later `flyToSlot` logs and moves nothing.
    if (!hasItems({}, 0)) {
        return;
    }
    for (int slot = 0; slot < MAXITEM; ++slot) {
        // With `MAXITEM` 6, slots 0 to 2 are the places of cards 0 to 2, and slots 3 to 5 those of
        // pictures 0 to 2.
        _oldPos.push_back((slot < slotsPerRow() ? card(slot) : picture(slot - slotsPerRow())).localPosition());
    }
}

void PhonicsLesson::PlayGame() {
    if (const auto decoration = get<EffectChange>()) {
        decoration->effectScene();
    }
    // Misses count within one turn, so `FAILMAX` applies afresh to each word.
    _countFail = 0;
    restoreActive();
    // The turn number is copied now and compared after the pause. If `changeScene` has raised
    // `_count` meanwhile, the stale call drops out and does not open the input for a turn that is
    // over.
    after(secondsOf(pace_.beforeOpening), [this, turn = _count] {
        if (turn == _count) {
            openTurn();
        }
    });
}

void PhonicsLesson::restoreActive() {
    const Vec3 park = itemGame(kParkPoint).localPosition();
    // Needs a picture for each card, as both lists are indexed by the same word.
    for (int word = 0; word < cardCount(); ++word) {
        picture(word).show();
        picture(word).setLocalPosition(park);
        card(word).setLocalPosition(park);
    }
}

void PhonicsLesson::openTurn() {
    openInput();
    setPosGame();
}

void PhonicsLesson::flyToSlot(Node& item, int slot) {
    if (!_oldPos.hasIndex(slot)) {
        logError("the scene has no slot ", slot);
        return;
    }
    tween::moveRect(item, _oldPos[slot], kLayoutSeconds).ease(Ease::InElastic);
}

void PhonicsLesson::readSoundLoop() {
    // A closed input mutes the loop but does not stop it: it ticks on through the pauses and
    // speaks again once the next turn opens.
    if (ZQKEvent::Gamelock) {
        sayWord();
    }
    performAfter("readSoundLoop", pace_.wordPeriod);
}

bool PhonicsLesson::hasItems(const List<int>& words, int slot) const {
    // A row holds one to three slots and no more than there are cards. `MAXITEM` 6 with three
    // cards and three pictures passes for slots 0 to 5; `MAXITEM` 8 would make rows of four and is
    // refused.
    const bool slotsFit = slotsPerRow() > 0 && slotsPerRow() <= std::min(cardCount(), 3) &&
                          MAXITEM - slotsPerRow() <= content().image.count() && slot >= 0 && slot < MAXITEM;
    if (!slotsFit) {
        logError("the scene lacks slot ", slot, " of ", MAXITEM);
    }
    return slotsFit && hasWords(words);
}

bool PhonicsLesson::hasWords(const List<int>& words) const {
    const int pictures = content().image.count();
    // A word indexes both lists, so it must lie below both counts: with four cards and three
    // pictures, word 3 fails. An empty list passes.
    const bool fit =
        std::ranges::all_of(words, [&](int word) { return word >= 0 && word < cardCount() && word < pictures; });
    if (!fit) {
        logError("the scene lacks a card or a picture of a word of its turn");
    }
    return fit;
}

void PhonicsLesson::sayWord() {
    playCue(question(), "play");
    narrate(wordClip());
}

Sound PhonicsLesson::wordClip() const {
    const List<Sound>& spoken = clips().clipOne;
    if (!spoken.hasIndex(question())) {
        logError("the scene has no clip of word ", question());
        return {};
    }
    return spoken[question()];
}

void PhonicsLesson::showCue(int word, bool shown) {
    card(word).child(kHighlight).setShown(shown);
    card(word).child(kSpeaker).setShown(shown);
}

void PhonicsLesson::markAnswer(const Node& item, bool isRight) {
    const char* verdict = isRight ? "yes" : "no";
    // Local coordinates are copied as they are, so the mark lands on the item only if both parents
    // share one frame.
    itemGame(kMarker).setLocalPosition(item.localPosition());
    itemGame(kMarker).get<Animator>()->play(verdict);
    soundEffect(verdict);
}

void PhonicsLesson::checkBonus(int bonus) {
    // The casts come before the division, which on whole numbers would give 0 for anything short
    // of a full score. Two of six cards make 33.3.
    percent = static_cast<float>(bonus) / static_cast<float>(cardCount()) * 100;
    if (pace_.logsScores) {
        logInfo(percent);
    }
    // The thresholds rise, so the number passed is one more than the index of the star. Three of
    // five cards make 60, which passes 15 and 50 and lights star 1. The test is strict: exactly 50
    // lights star 0.
    const auto passed = std::ranges::count_if(kStarThresholds, [this](float threshold) { return percent > threshold; });
    if (passed > 0 || pace_.starAtAnyShare) {
        // The lower bound matters when `starAtAnyShare` is set and no threshold is passed: the
        // count 0 is raised to 1 and gives star 0, not -1.
        lightStar(std::max(static_cast<int>(passed), 1) - 1);
    }
}

Node& PhonicsLesson::collectPicture(const Node& original, float scaleInCard) {
    const int word = question();
    Node& inCard = createItem(original, card(word), {}, scaleInCard);
    Node& onBoard = createItem(original, pages()[kEndPage]->child(kCollection), {}, kLargeCopyScale);
    endData.games.push_back(onBoard);
    for (Node* copy : {&inCard, &onBoard}) {
        if (const auto click = copy->get<ItemClick>(); click && pace_.copiesTakeTaps) {
            click->setEnabled(true);
        }
    }
    // One entry goes into each of the three lists per collected picture, so that equal indexes in
    // `endData` mean the same word.
    endData.contents.push_back(content().contents[word]);
    endData.clips.push_back(wordClip());
    return inCard;
}

void PhonicsLesson::labelCards(const List<std::string>& texts) {
    // Surplus texts are ignored, and cards beyond the last text keep the label they have.
    for (int word = 0; word < std::min(cardCount(), texts.count()); ++word) {
        cardLabel(word).setText(texts[word]);
    }
}

void PhonicsLesson::writeWord(std::string_view speaker) {
    const int word = question();
    cardLabel(word).setText(content().contents[word]);
    cardLabel(word).get<TextEffect>()->play();
    clearMark();
    playCue(word, speaker);
    showCue(word, false);
}

void PhonicsLesson::changeScene() {
    // Raised before the pause, not after it, which is what makes an opening still pending from
    // this turn stale.
    ++_count;
    after(secondsOf(pace_.betweenTurns), [this] { hasQuestionLeft() ? PlayGame() : finishGame(); });
}

void PhonicsLesson::finishGame() {
    if (!claimEnding()) {
        return;
    }
    stopWordLoop();
    openEndPage();
    if (pace_.logsPercent) {
        logInfo("persent:", percent);
    }
    const Node& page = *pages()[kEndPage];
    if (const auto board = page.get<PhonicsTV>()) {
        board->Play(endData, dataEditor);
        // The score is held against the number of cards. With six cards, a score of 5 changes the
        // button's text, while 6 leaves it as the scene has it.
        if (score != cardCount()) {
            page.child(kReplayButton).child(0).get<Label>()->setText(config::PlAYAGAIN);
        }
    }
}

} // namespace lessons
