/*
 * Leads the lesson turn by turn: it shows a word, waits for the matching vehicle to reach its
 * street, and at the end sets all vehicles driving. The intro and the dragged items reach it
 * through events, while it answers the items through static fields that they read. A turn runs
 * from scaleContent to createLine, then through any number of misses to stepScene and changeScene,
 * which starts the next turn or leads to finishGame. AllLook is the gate for dragging and has to
 * be reopened after each answer.
 */
#include "lessons/prestarters/older/pre23/pre23.h"

#include "core/Brige.h"
#include "core/ShuffleArray.h"
#include "core/config.h"
#include "core/events/EventManager.h"
#include "core/sound/PlayMp3.h"
#include "engine/ui/Image.h"

namespace lessons::transport {

ENGINE_COMPONENT(SoundManagerPre23, "SoundManagerPre23");
ENGINE_COMPONENT(Intro, "com.zqk.kidgame.pre.pre23.Intro");
ENGINE_COMPONENT(pre23, "pre23");

// The base describes its own entries first, and this class then adds its one operation.
void SoundManagerPre23::describe(Schema& schema) {
    ThreeSourceSound::describe(schema);
    schema.operation("soundRollOver", &SoundManagerPre23::soundRollOver);
}

void Intro::describe(Schema& schema) {
    describeWith(schema, "popupWindow");
    schema.operation("openIntro", &Intro::openIntro);
    schema.operation("closeExit", &Intro::closeExit);
    schema.operation("startGame", &Intro::startGame);
    schema.operation("replayGame", &Intro::replayGame);
}

void Intro::openIntro() {
    openWith(pre23::OPENINTRO);
}

void Intro::closeExit() {
    closeWith(pre23::CLOSEINTRO);
}

void Intro::startGame() {
    EventManager::TriggerEvent(pre23::STARTGAME);
}

// iReplay is static, so it outlasts the lesson that is destroyed here; onStart reads it to begin
// without the start button.
void Intro::replayGame() {
    EventManager::TriggerEvent(pre23::REPLAYGAME);
    iReplay = true;
}

void pre23::describe(Schema& schema) {
    schema.required("transports", &pre23::transports);
    schema.required("lines", &pre23::lines);
    schema.required("txtlines", &pre23::txtlines);
    schema.required("check", &pre23::check);
    schema.required("arrow", &pre23::arrow);
    schema.required("btnStart", &pre23::btnStart);
    schema.required("btnIntro", &pre23::btnIntro);
    schema.required("btnReplay", &pre23::btnReplay);
    schema.required("soundAll", &pre23::soundAll);
    schema.required("Broad", &pre23::Broad);
    schema.required("BroadTran", &pre23::BroadTran);
    schema.operation("beginGame", &pre23::beginGame);
    schema.operation("openIntro", &pre23::openIntro);
    schema.operation("scaleContent", &pre23::scaleContent);
    schema.operation("createLine", &pre23::createLine);
    schema.operation("stepScene", &pre23::stepScene);
    schema.operation("changeScene", &pre23::changeScene);
    schema.operation("checkFailScene", &pre23::checkFailScene);
    schema.operation("showFail", &pre23::showFail);
    schema.operation("beginDrag", &pre23::beginDrag);
    schema.operation("checkNoneDrag", &pre23::checkNoneDrag);
    schema.operation("checkNoneEndDrag", &pre23::checkNoneEndDrag);
    schema.operation("finishGame", &pre23::finishGame);
    schema.operation("showReplay", &pre23::showReplay);
    schema.operation("replayGame", &pre23::replayGame);
}

void pre23::onCreate() {
    // A lesson left in the middle of a turn would otherwise hand its open gate to the next one.
    AllLook = false;
    isDropNone = true;
    CheckSCurrent = std::string();
    checkName = std::string();
}

void pre23::onStart() {
    btnReplay->hide();
    _soundmanager = soundAll->get<SoundManagerPre23>();
    // Saved before any drag, because the arrow is placed from these positions later, when vehicles
    // may already stand on their streets.
    _StartPos.clear();
    for (const Ref<Node>& vehicle : transports) {
        _StartPos.push_back(vehicle->localPosition());
    }
    checkMS = check->get<Drag::checkMusic>();
    // Each label takes the word with its own index, so contents needs at least as many entries as
    // txtlines.
    for (int word = 0; word < txtlines.count(); ++word) {
        txtlines[word]->hide();
        txtlines[word]->get<Label>()->setText(contents[word]);
    }
    EventManager::StartListening(this, STARTGAME, &pre23::beginGame);
    EventManager::StartListening(this, OPENINTRO, &pre23::openIntro);
    if (Intro::iReplay) {
        beginGame();
    }
}

void pre23::openIntro() {
    _soundmanager->SoundSub(2);
}

// Reached from the start button's event or straight from onStart on a replay. The turn events are
// listened to only from here on.
void pre23::beginGame() {
    btnReplay->hide();
    btnStart->hide();
    btnIntro->hide();
    _randomAlls = ShuffleArray::createList(contents.count());
    // Drawn once for the whole lesson, so that the ground streets keep their opposite directions
    // from the first vehicle to the last.
    randomDir = randomInt(0, 2);
    PlayMp3::beginOn(*soundAll);
    EventManager::StartListening(this, STEPSCENE, &pre23::stepScene);
    EventManager::StartListening(this, CHECKFAIl, &pre23::checkFailScene);
    EventManager::StartListening(this, BEGINDRAG, &pre23::beginDrag);
    EventManager::StartListening(this, BEGINNONEDRAG, &pre23::checkNoneDrag);
    EventManager::StartListening(this, ENDNONEDRAG, &pre23::checkNoneEndDrag);
    scaleContent();
}

// Shows only the asked word and hides the others, which also clears the word of the turn before.
void pre23::scaleContent() {
    for (int word = 0; word < txtlines.count(); ++word) {
        txtlines[word]->setShown(word == asked());
    }
    createLine();
}

// Publishes what the dragged items compare against. One index serves NameStreets, contents, lines,
// _StartPos and the sound, so these must all keep the same order.
void pre23::createLine() {
    const int vehicle = asked();
    CheckSCurrent = NameStreets[vehicle];
    checkName = contents[vehicle];
    Pos = lines[vehicle]->position();
    check->setPosition(*Pos + kMarkBeside);
    checkMS->Normal();
    // Uses the saved start position, not the vehicle's present one, and stays hidden until enough
    // misses have been made.
    arrow->setLocalPosition(_StartPos[vehicle] + kArrowBeside);
    arrow->hide();
    _soundmanager->SoundMain(vehicle);
    _countfail = 0;
    // Opened last, when the street, name and target of this turn are all set; a drag let in
    // earlier would be judged by the old ones.
    AllLook = true;
}

// Runs when a vehicle has been parked. The gate stays closed through the pause, since the
// vehicle's onEnded closed it and only changeScene reopens it.
void pre23::stepScene() {
    checkMS->YesSmile();
    _soundmanager->SoundSub(0);
    txtlines[asked()]->hide();
    after(config::CHANGE, [this] { changeScene(); });
}

void pre23::changeScene() {
    ++_count;
    AllLook = true;
    checkMS->Normal();
    // With six words, the counts 1 to 5 start another turn and 6 leads to the end.
    if (_count < contents.count()) {
        scaleContent();
        return;
    }
    after(2 * config::CHANGE, [this] { finishGame(); });
}

// Counts misses by wrong vehicles, wrong places and decoys alike, because they all send the same
// event. The count returns to 0 in createLine.
void pre23::checkFailScene() {
    ++_countfail;
    _soundmanager->SoundSub(1);
    checkMS->NoSad();
    after(config::MOVE, [this] { showFail(); });
}

// Ends the pause after a miss. The gate must open here, or a vehicle sent home could not be tried
// again.
void pre23::showFail() {
    checkMS->Normal();
    if (_countfail > kMissesBeforeArrow) {
        arrow->show();
    }
    AllLook = true;
}

// Hides the arrow as soon as a vehicle is picked up; the next miss brings it back, as the count is
// kept.
void pre23::beginDrag() {
    arrow->hide();
}

// Every entry of transports must carry a DragTransport, while the board's image is optional. The
// replay button waits four CHANGE pauses, during which the vehicles already drive.
void pre23::finishGame() {
    BroadTran->hide();
    if (const auto board = Broad->get<Image>()) {
        board->setEnabled(false);
    }
    _soundmanager->soundReadResult(0);
    for (const Ref<Node>& vehicle : transports) {
        vehicle->get<Drag::DragTransport>()->activeTransport();
    }
    after(4 * config::CHANGE, [this] { showReplay(); });
}

// Listens for the replay only now, so a REPLAYGAME event sent during the turns has no effect on
// this lesson.
void pre23::showReplay() {
    btnReplay->show();
    _count = 0;
    tellHost(*this, config::Delay);
    EventManager::StartListening(this, REPLAYGAME, &pre23::replayGame);
}

// Removes this lesson before asking config for the next, so that two do not stand side by side.
// Nothing after destroy uses a member.
void pre23::replayGame() {
    btnReplay->hide();
    node().destroy();
    config::replayGame();
}

} // namespace lessons::transport
