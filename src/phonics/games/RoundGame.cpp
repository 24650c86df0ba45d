/*
 * Drives a game as a chain of timed steps, each scheduling the next with a wait from `rules_`.
 * Answers come in as the YES and NO events and count only while `Gamelock` is true; a right one
 * leads through `ShowContentResult` and a final miss through `giveUp`, and both meet in
 * `changeScene`. `_count` ties the steps together: it picks the round's word out of `_randomAlls`
 * and the round's entry in `checkfinish`, and starts again from zero as the reading position of
 * the finish panel. An override that schedules no next step leaves the game standing still.
 */
#include "phonics/games/RoundGame.h"

#include "core/Brige.h"
#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/data/Placement.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/nodeLists.h"
#include "core/sound/SoundMain.h"
#include "engine/scene/Scenes.h"

namespace lessons {
namespace {
// The loop is scheduled and cancelled by this name, so `describe` has to register the operation
// under the same one.
constexpr const char* kWordLoop = "readSoundLoop";
constexpr int kColourPair = 1;
constexpr int kPulses = 3;
constexpr float kWipeEndX = 100; ///< In the world: far to the right of a camera's view.
} // namespace

void RoundGame::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("scenesGame", &RoundGame::scenesGame);
    schema.required("contents", &RoundGame::contents);
    schema.optional("GameItems", &RoundGame::GameItems);
    schema.required("finishItems", &RoundGame::finishItems);
    schema.optional("contentItem", &RoundGame::contentItem);
    schema.optional("gameTexts", &RoundGame::gameTexts);
    schema.optional("finishItemTexts", &RoundGame::finishItemTexts);
    schema.required("soundManager", &RoundGame::soundManager);
    schema.required("soundControl", &RoundGame::soundControl);
    schema.required("check", &RoundGame::check);
    schema.required("effectMask", &RoundGame::effectMask);
    schema.required("btnReplay", &RoundGame::btnReplay);
    schema.required("txtFinish", &RoundGame::txtFinish);
    schema.required("CONSFAIL", &RoundGame::CONSFAIL);
    schema.operation(kWordLoop, &RoundGame::readSoundLoop);
}

Ref<RoundGame> RoundGame::current() {
    return scenes().find<RoundGame>();
}

void RoundGame::onCreate() {
    // Read before a wipe can move the mask, as each sweep starts again from here.
    _PosEffect = effectMask->position();
    checkScene(kStartPanel);
    EventManager::StartListening(this, ZQKEvent::YES, &RoundGame::checkYes);
    EventManager::StartListening(this, ZQKEvent::NO, &RoundGame::checkNo);
    EventManager::StartListening(this, ZQKEvent::STARTGAME, &RoundGame::start);
    EventManager::StartListening(this, ZQKEvent::REPLAYGAME, &RoundGame::replayGame);
    EventManager::StartListening(this, ZQKEvent::ROLLOVER, &RoundGame::onRollover);
    // `play`, `say` and `clearMark` use these without a null check, so they are fetched before
    // `start` can run for a replay.
    _Smanager = soundManager->get<SoundManagerPhonic>();
    _AnimControl = soundControl->get<Animator>();
    _AnimCheck = check->get<Animator>();
    prepare();
    if (wasReplayed()) {
        start();
    }
}

void RoundGame::checkScene(int stt) {
    showOnly(scenesGame, stt);
}

void RoundGame::startBegin() {
    if (rules_.wipesIn) {
        effectScene();
    }
    checkScene(kPlayPanel);
    setUpRounds();
    if (rules_.wipesIn) {
        play(kIntroduction);
    }
}

void RoundGame::setUpRounds() {
    setContent();
    _randomAlls = drawOrder();
    // One entry for each word, because the rounds store their results by index instead of
    // appending them.
    checkfinish.resize(contents.size());
    clearMark();
    after(rules_.startToFirstRound, [this] { stepGamescene(); });
}

void RoundGame::setContent() {
    writeLabels();
    shrinkAway(finishItems);
    shrinkAway(nodesOf(gameTexts));
    shrinkAway(GameItems);
}

void RoundGame::writeLabels() {
    for (const List<Ref<Label>>& labels : {gameTexts, finishItemTexts}) {
        // The label lists are optional and may be shorter or longer than the words, so the smaller
        // count bounds the loop.
        for (int i = 0; i < std::min(labels.count(), wordCount()); ++i) {
            labels[i]->setText(labelFor(contents[i]));
        }
    }
}

List<int> RoundGame::drawOrder() const {
    return ShuffleArray::createList(wordCount());
}

List<int> RoundGame::finishOrder() const {
    List<int> rounds;
    for (int round = 0; round < wordCount(); ++round) {
        rounds.push_back(round);
    }
    return rounds;
}

// Cuts after the first character, not the first byte, so a letter of several bytes stays whole.
// With the default lists "cat" becomes a red "c" and a blue "at". The text needs at least one
// character.
std::string RoundGame::inTwoColours(const std::string& text) const {
    const std::string head = characters(text)[0];
    return concat("<color=", _colorHeads[kColourPair], ">", head, "</color><color=", _colorBodys[kColourPair], ">",
                  text.substr(head.size()), "</color>");
}

void RoundGame::shrinkAway(const List<Ref<Node>>& nodes) const {
    for (int i = 0; i < std::min(nodes.count(), wordCount()); ++i) {
        nodes[i]->setLocalScale(0);
    }
}

int RoundGame::readSoundClick(std::string_view namegame) const {
    return SoundMain::readSound(namegame, contents);
}

void RoundGame::stepGamescene() {
    currentName = contents[word()];
    _countFail = 0;
    openGate();
}

void RoundGame::openGate() {
    // True means open, whatever the name suggests. It is set before the loop starts because
    // `readSoundLoop` speaks only while it is true; that way the word is heard at once.
    Gamelock = true;
    if (rules_.answersStopWordLoop) {
        readSoundLoop();
    }
    SoundPlay();
}

void RoundGame::readSoundLoop() {
    if (Gamelock) {
        say(word());
    }
    // Rearmed even while the gate is closed, so a closed gate silences the loop without ending it.
    performAfter(kWordLoop, rules_.wordPeriod);
}

bool RoundGame::takeAnswer(std::string_view markState, Vec3 markOffset) {
    // Reads and closes the gate in one step, so a second tap during the pause after an answer
    // changes nothing.
    if (!std::exchange(Gamelock, false)) {
        return false;
    }
    if (rules_.answersStopWordLoop) {
        cancelPerform(kWordLoop);
    }
    _AnimCheck->play(markState);
    // `currentGame` must already be the tapped item when the YES or NO event arrives.
    check->setLocalPosition(currentGame->localPosition() + markOffset);
    restSpeaker();
    return true;
}

void RoundGame::checkYes() {
    if (takeAnswer("yes", rules_.tickOffset)) {
        play(kRight);
        showRightAnswer();
    }
}

void RoundGame::showRightAnswer() {
    after(rules_.rightTapToResult, [this] { ShowContentResult(); });
}

void RoundGame::ShowContentResult() {
    say(word());
    clearMark();
    // `_count` still names this round here; it moves on only in `changeScene`.
    checkfinish[_count] = {.check = true, .stt = word()};
    presentWord();
}

void RoundGame::presentWord() {
    if (word() < gameTexts.count()) {
        gameTexts[word()]->node().setLocalScale(1);
    }
    // A game that sets a pulse needs a `contentItem` entry for each word, since this index is not
    // checked.
    if (rules_.contentPulse > 0) {
        pulse(contentItem[word()], rules_.contentPulse);
    }
    after(rules_.resultToRoundEnd, [this] { changeScene(); });
}

void RoundGame::putWordAway() {
    if (word() < gameTexts.count()) {
        gameTexts[word()]->node().setLocalScale(0);
    }
}

Tween RoundGame::pulse(const Ref<Node>& node, float toScale) {
    return tween::scale(node, toScale, config::Delay).repeat(kPulses);
}

void RoundGame::growItems(float spacing) {
    for (int i = 0; i < std::min(GameItems.count(), wordCount()); ++i) {
        // With a spacing of 0.5 the items start at 0, 0.5 and 1 s and so on; with 0 they grow
        // together.
        BrigeTween::scale(GameItems[i], 1, config::Delay).after(spacing * static_cast<float>(i));
    }
}

void RoundGame::settleItem() {
    GameItems[word()]->setLocalScale(1);
}

bool RoundGame::sayTappedWord() {
    const int tapped = readSoundClick(currentGame->name());
    if (tapped >= 0) {
        say(tapped);
    }
    return tapped >= 0;
}

bool RoundGame::sceneHas(int entries, int index, std::string_view what) {
    if (index >= 0 && index < entries) {
        return true;
    }
    logError("the scene has no ", what, " ", index, ", of ", entries);
    return false;
}

void RoundGame::checkNo() {
    if (!takeAnswer("no", rules_.crossOffset)) {
        return;
    }
    showWrongAnswer();
    after(rules_.wrongTapToSound, [this] { soundFail(); });
    // With `CONSFAIL` at 3, the first two misses reopen the round and the third gives the word up.
    // At 1 or less the first miss does.
    if (++_countFail < CONSFAIL) {
        after(rules_.wrongTapToRetry, [this] { comBackGame(); });
    } else {
        giveUp();
    }
}

void RoundGame::comBackGame() {
    // `_countFail` is left alone here, since only a new round resets it; otherwise the tries would
    // never run out.
    openGate();
    clearMark();
}

void RoundGame::giveUp() {
    if (rules_.givingUpSettlesItem) {
        settleItem();
    }
    // The gate has been closed since `takeAnswer`, so no further tap can alter this result before
    // the round ends.
    checkfinish[_count] = {.check = false, .stt = word()};
    after(rules_.lastMissToRoundEnd, [this] { changeScene(); });
}

void RoundGame::changeScene() {
    // Has to come before `++_count`, because it looks up the word of the round that is ending.
    // After the last round `_count` equals the word count, and `word()` has no entry to read until
    // `ProcessFinish` resets it.
    putWordAway();
    clearMark();
    ++_count;
    if (hasRoundLeft()) {
        if (rules_.wipesBetweenRounds) {
            effectScene();
        }
        after(rules_.betweenRounds, [this] { stepGamescene(); });
    } else {
        after(rules_.lastRoundToFinish, [this] { ProcessFinish(); });
    }
}

void RoundGame::effectScene() {
    play(kWipe);
    sweepMask();
}

void RoundGame::sweepMask() {
    effectMask->setPosition(_PosEffect);
    effectMask->show();
    BrigeTween::move(effectMask, {kWipeEndX, _PosEffect.y, 0}, rules_.wipe);
}

void RoundGame::ProcessFinish() {
    effectScene();
    checkScene(kFinishPanel);
    // The places are saved before `parade` moves an item, since one item may be put where another
    // stood.
    setPosEnd();
    _count = 0;
    hideReplay();
    for (const int round : finishOrder()) {
        // Four rounds with one missed leave three entries in `checkEnd`; three is not four, so the
        // try-again ending follows.
        if (checkfinish[round].check) {
            checkEnd.push_back(checkfinish[round]);
        }
    }
    after(rules_.finishToParade, [this] { checkEnd.count() == wordCount() ? finishgame() : finishgameTryAgain(); });
}

void RoundGame::setPosEnd() {
    _posEnd = localPositionsOf(finishItems);
}

void RoundGame::finishgame() {
    parade(rules_.allRight);
    play(kFanfare);
    tellHost(*this, rules_.beforeReport.secondsFor(wordCount()));
}

void RoundGame::finishgameTryAgain() {
    txtFinish->setText(config::PlAYAGAIN);
    parade(rules_.someMissed);
}

void RoundGame::parade(const WordParade& how) {
    const int won = checkEnd.count();
    const Ref<BuildPos> grid = how.usesGrid ? get<BuildPos>() : nullptr;
    for (int place = 0; place < won; ++place) {
        const Ref<Node> item = finishItems[checkEnd[place].stt];
        const float wait = how.interval * static_cast<float>(place);
        // The grid has a layout for each number of words won: three won take `Pos[2]`. Without a
        // grid the words fill the first places, closing the gaps of the missed ones. With none won
        // the loop is skipped, so an index of -1 never arises, and the button is still offered.
        item->setLocalPosition(grid ? grid->headPos.Pos[won - 1].girdPos[place] : _posEnd[place]);
        BrigeTween::scale(item, 1, how.itemGrowth).after(wait);
        after(how.saysWhenGrown ? wait + how.itemGrowth : wait, [this] { showAndread(); });
    }
    // Under `kQuickParade`, three words start at 0, 2 and 4 s, and the button starts to grow at 3
    // + 2 * 3 = 9 s.
    offerReplay(how.beforeButton.secondsFor(won), how.buttonGrowth);
}

void RoundGame::showAndread() {
    // Gets no index of its own, so it relies on the timers of `parade` firing in the order of the
    // places.
    say(checkEnd[_count++].stt);
}

void RoundGame::offerReplay(float wait, float growth) {
    BrigeTween::scale(btnReplay, 1, growth).after(wait);
}

} // namespace lessons
