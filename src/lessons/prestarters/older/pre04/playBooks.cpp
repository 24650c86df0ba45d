/*
 * Runs the counting game as a chain of timed steps. Two events move it from the begin screen to
 * the presentation and then to play, where beginGame deals the first question. A verdict arrives
 * through checkOK or checkNoOK; once a question is closed, gameComplete, the board's drive,
 * gamefinish and changeScene lead to the next deal or to finishGame. _count picks the question,
 * isLook gates the repeated reading, and iResults gathers one verdict per question for the finish
 * screen.
 */
#include "lessons/prestarters/older/pre04/playBooks.h"

#include "core/ShuffleArray.h"
#include "core/events/EventManager.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

namespace lessons::pre04 {

namespace {
constexpr const char* kFruitTag = "Player";
constexpr Vec2 kFruitSize{110, 110};
} // namespace

ENGINE_COMPONENT(playBooks, "playBooks");

void playBooks::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("fruits", &playBooks::fruits);
    schema.required("posGames", &playBooks::posGames);
    schema.required("scoreText", &playBooks::scoreText);
    schema.required("shopcarBegin", &playBooks::shopcarBegin);
    schema.required("shopCarEnd", &playBooks::shopCarEnd);
    schema.required("soundObject", &playBooks::soundObject);
    schema.required("beginGamePlay", &playBooks::beginGamePlay);
    schema.required("viewItem", &playBooks::viewItem);
    schema.required("gamePlay", &playBooks::gamePlay);
    schema.required("finishGamePlay", &playBooks::finishGamePlay);
    schema.operation("choinScene", &playBooks::choinScene);
    schema.operation("startGameBegin", &playBooks::startGameBegin);
    schema.operation("playBookGame", &playBooks::playBookGame);
    schema.operation("beginGame", &playBooks::beginGame);
    schema.operation("createGame", &playBooks::createGame);
    schema.operation("changePositionGame", &playBooks::changePositionGame);
    schema.operation("readRepeatSound", &playBooks::readRepeatSound);
    schema.operation("checkOK", &playBooks::checkOK);
    schema.operation("checkNoOK", &playBooks::checkNoOK);
    schema.operation("gameComplete", &playBooks::gameComplete);
    schema.operation("changeScene", &playBooks::changeScene);
    schema.operation("callDeadFruit", &playBooks::callDeadFruit);
    schema.operation("moveFail", &playBooks::moveFail);
    schema.operation("finishGame", &playBooks::finishGame);
}

void playBooks::onStart() {
    soundManager = soundObject->get<older::LessonStartedSound>();
    choinScene(kBegin);
    EventManager::StartListening(this, STARTGAME, &playBooks::startGameBegin);
    EventManager::StartListening(this, PLAYBOOKS, &playBooks::playBookGame);
}

void playBooks::choinScene(int screen) {
    // The screen number is an index into this list, so the order must match the Screen enum:
    // kGame, 2, shows gamePlay and hides the other three.
    const List<Ref<Node>> screens{beginGamePlay, viewItem, gamePlay, finishGamePlay};
    for (int each = 0; each < screens.count(); ++each) {
        screens[each]->setShown(each == screen);
    }
}

void playBooks::playBookGame() {
    choinScene(kGame);
    beginGame();
}

void playBooks::beginGame() {
    _count = 0;
    soundManager->SoundBG(0);
    // Saved before the first deal, because changePositionGame hands out these places and the
    // boards move from then on.
    posBroads.clear();
    for (const Ref<Node>& board : posGames) {
        posBroads.push_back(board->position());
    }
    after(config::MOVE, [this] { readRepeatSound(); });
    createGame(_count);
}

// Books itself again whether or not a question is open, so isLook only mutes a round. It is false
// once the last question closes, which keeps SoundMain from being asked for a clip past the end.
void playBooks::readRepeatSound() {
    if (isLook) {
        soundManager->SoundMain(_count);
    }
    after(2 * config::CHANGE, [this] { readRepeatSound(); });
}

// If the shuffle gives 2, 0, 1, the right board, number 1, takes saved place 0. Reading posBroads
// rather than the boards' present positions brings back a board that drove away.
void playBooks::changePositionGame() {
    ilook = false;
    List<int> order{0, 1, 2};
    ShuffleArray::Shuffle(order);
    for (int board = 0; board < posGames.count(); ++board) {
        posGames[board]->setPosition(posBroads[order[board]]);
    }
}

void playBooks::createGame(int question) {
    // The boards move first, since the fruit is aimed at each board's current x.
    changePositionGame();
    const int count = listCountFruits[question];
    createFruit(count, posGames[kRightBoard], fruits[question]);
    // The two outer boards take the first two of these counts, so at least two must come back.
    List<int> others = ShuffleArray::findIdbyInt(count, listCountFruits);
    ShuffleArray::ShuffleGame(others);
    createFruit(others[0], posGames[0], fruits[question]);
    createFruit(others[1], posGames[2], fruits[question]);
    isLook = true;
    scoreText->setText(contents[question]);
}

// Six fruits make a row of five with one below; ten, the largest count listed, fill two rows.
void playBooks::createFruit(int count, Ref<Node> board, Ref<Node> fruit) {
    if (count <= kRowLength) {
        createItemObject(count, board, 0, fruit);
        return;
    }
    createItemObject(kRowLength, board, 0, fruit);
    createItemObject(count - kRowLength, board, -1, fruit);
}

void playBooks::createItemObject(int count, Ref<Node> board, float row, Ref<Node> fruit) {
    const float height = row + kRowHeight;
    for (int item = 0; item < count; ++item) {
        Node& piece = Node::create(concat("cuty", item), board);
        // callDeadFruit finds the fruit by this tag and spares the board's other children.
        piece.setTag(kFruitTag);
        piece.setSize(kFruitSize);
        Image& image = piece.add<Image>();
        image.picture = fruit->get<Image>()->picture;
        image.catchesPointer = false;
        piece.setLocalScale({kFruitScale, kFruitScale, 0});
        piece.setPosition({kFruitStartX, height, 0});
        tween::move(piece, {board->position().x + kFruitFirstX + kFruitGap * static_cast<float>(item), height, 0},
                    kFruitSeconds);
    }
}

void playBooks::checkOK() {
    soundManager->SoundSub(0);
    iResults.push_back(true);
    isLook = false;
    after(config::CHANGE, [this] { gameComplete(); });
}

// Misses of 0 and 1 deal the same question again; 2, the third miss, closes it as wrong. The right
// board then drives off just as after a right answer.
void playBooks::checkNoOK(int misses) {
    soundManager->SoundSub(1);
    if (misses > kLastMiss) {
        iResults.push_back(false);
        isLook = false;
        after(config::CHANGE, [this] { gameComplete(); });
        return;
    }
    after(config::CHANGE, [this] { moveFail(); });
}

void playBooks::moveFail() {
    after(kRedealAfter, [this] {
        // The old fruit goes first, or the boards would carry both deals.
        callDeadFruit();
        createGame(_count);
    });
}

void playBooks::gameComplete() {
    dirMoveTarget(posGames[kRightBoard]);
    soundManager->SoundMain(_count);
}

void playBooks::dirMoveTarget(Ref<Node> board) {
    // The board drives to the car from wherever it stands: a place that only nearly matches a saved one delivers too.
    const Ref<Node> car = board->parent()->findChild("Car");
    // Without a car the board moves to where it already is, so gamefinish still follows and the
    // turn goes on.
    tween::moveRect(board, car ? car->localPosition() : board->localPosition(), kDriveSeconds)
        .then(this, [this, board] { gamefinish(board); });
}

void playBooks::gamefinish(Ref<Node> board) {
    shopcarBegin->hide();
    shopCarEnd->show();
    board->hide();
    after(config::CHANGE, [this] { changeScene(); });
}

// Also undoes the end of a drive: the right board is shown again and its height reset.
void playBooks::callDeadFruit() {
    Node& right = *posGames[kRightBoard];
    right.show();
    right.setPosition({right.position().x, 0, 0});
    for (const Ref<Node>& board : posGames) {
        for (const Ref<Node>& piece : board->children()) {
            if (piece->tag() == kFruitTag) {
                piece->destroy();
            }
        }
    }
}

void playBooks::changeScene() {
    callDeadFruit();
    // After the last question, index 9, this becomes 10 and the finish follows instead of a deal.
    ++_count;
    countFail = 0;
    if (_count < contents.count()) {
        createGame(_count);
        return;
    }
    after(config::CHANGE, [this] { finishGame(); });
}

void playBooks::finishGame() {
    List<std::string> letters;
    for (const bool right : iResults) {
        letters.push_back(right ? "A" : "B");
    }
    // Right, wrong, right gives "A,B,A". It is written before the finish screen is shown, so the
    // results are already in place.
    FinishGameMain::resultStr = join(letters, ",");
    choinScene(kFinish);
}

} // namespace lessons::pre04
