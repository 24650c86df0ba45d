#pragma once

#include "core/config.h"
#include "lessons/prestarters/older/pre04/companions.h"
#include "lessons/prestarters/older/pre04/soundPre04.h"

namespace lessons::pre04 {

/// Counting fruit from one to ten. The ten sentences are shown and read first; then each turn shows one ("Six
/// oranges") and three boards of fruit, and the child taps the board with that many. The right board drives to the car;
/// three misses give the question away. A finish page reads the sentences again, each with its tick or cross.
class playBooks final : public Component {
public:
    static void describe(Schema& schema);

    static constexpr const char* STARTGAME = "startgame";
    static constexpr const char* PLAYBOOKS = "playbooks";

    enum Screen { kBegin, kPresentation, kGame, kFinish };

    void choinScene(int screen);
    void startGameBegin() { choinScene(kPresentation); }
    void playBookGame();
    void beginGame();
    void createGame(int question);
    void changePositionGame();
    void createFruit(int count, Ref<Node> board, Ref<Node> fruit);
    void createItemObject(int count, Ref<Node> board, float row, Ref<Node> fruit);
    void readRepeatSound();
    void checkOK();
    /// `misses` are those before this one.
    void checkNoOK(int misses);
    void gameComplete();
    void dirMoveTarget(Ref<Node> board);
    void gamefinish(Ref<Node> board);
    void changeScene();
    void callDeadFruit();
    void moveFail();
    void finishGame();

    List<std::string> contents{"Six oranges",   "Two apples",   "Ten lemons",   "Four bananas", "Three peaches",
                               "Eight mangoes", "Seven guavas", "Five lychees", "One plum",     "Nine pears"};
    List<int> listCountFruits{6, 2, 10, 4, 3, 8, 7, 5, 1, 9};
    List<Ref<Node>> fruits;
    List<Ref<Node>> posGames; ///< The boards; the second always holds the right count.
    List<Vec3> posBroads;
    Ref<Label> scoreText;
    Ref<Node> shopcarBegin;
    Ref<Node> shopCarEnd;
    Ref<Node> soundObject;
    Ref<Node> beginGamePlay;
    Ref<Node> viewItem;
    Ref<Node> gamePlay;
    Ref<Node> finishGamePlay;
    int _count = 0;
    int countFail = 0;
    bool ilook = true;   ///< While true the boards take no tap.
    bool isLook = false; ///< The question is open, and its sentence is read again now and then.
    List<bool> iResults;

    Ref<older::LessonStartedSound> soundManager;

private:
    static constexpr int kRightBoard = 1;
    static constexpr int kRowLength = 5;
    static constexpr int kLastMiss = 1; ///< Misses before this one that make it the last.
    static constexpr float kFruitScale = 0.5F;
    static constexpr float kFruitStartX = -12;
    static constexpr float kFruitFirstX = -1.5F;
    static constexpr float kFruitGap = 0.8F;
    static constexpr float kRowHeight = 0.5F;
    static constexpr float kFruitSeconds = 0.1F;
    static constexpr float kDriveSeconds = 0.5F;
    static constexpr float kRedealAfter = 0.5F;

    void onStart() override;
};

} // namespace lessons::pre04
