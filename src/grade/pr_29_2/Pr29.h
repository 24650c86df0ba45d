#pragma once

#include "core/BrexRandom.h"
#include "grade/scaffold/controllers.h"

// Spelling eight animal and clothing words, letter by letter, four pictures at a time.
namespace lessons::pr_29_2 {

extern grade::App App;
/// The words spelt without a spoilt slot, in the order of play.
extern RunVar<List<int>> LIST_OPEN;

/// This lesson's random orders, the same as the other primary-grade lessons'.
using MakeRandom = BrexRandom;

/// Starts no music with its scene: the play scene plays its intro clip once, whatever the music switch says, and
/// switching the music on again only changes the switch.
class SoundMangerBrex : public grade::SoundManager {
public:
    using SoundManager::SoundManager;

    void playIntro();

private:
    void playBg() override {}
};

/// A letter button. It can wander about while `enableFly` is set, which the lesson never does.
class Letter final : public Component {
public:
    static void describe(Schema& schema);

    void enableThoi() { enableFly = true; }
    void dungLai() { enableFly = false; }
    /// Shows its letter in that colour, "rrggbbaa".
    void setText(std::string_view colour);

    std::string ch;
    int id = 0; ///< The position in the word that its letter came from.
    Ref<Label> txt;
    bool enableFly = false;
    int count = 0;       ///< Frames since the last change of direction.
    int direct = 1;      ///< 2 up, 3 right, 4 left, any other down.
    int timeDirect = 80; ///< Frames until the next change.

private:
    void onFrame() override;
};

/// A hidden letter of a word, with a frame that marks it while it is asked.
class LetterHide final : public Component {
public:
    static void describe(Schema& schema);

    void setText();
    /// Reveals the letter and takes the frame away.
    void playEffect();
    void playFocus();
    void StopAll() { mcFocus->hide(); }
    void playbtnSound() { performAfter("stopsound", 0.5F); }
    void stopsound();

    Ref<Label> txt;
    int id = 0;
    std::string ch;
    bool open = false;
    Ref<Node> mcFocus;
};

/// A word's picture, with its speaker, its letter buttons and its hidden letters.
class AnimalPre29 final : public Component {
public:
    static void describe(Schema& schema);

    void playbtnSound();
    void stopsound();
    void StopAll() { btnSound->hide(); }
    void playEffect() { open = true; }

    Ref<Node> img;
    Ref<Node> btnSound; ///< Its animator has the states "run" and "normal".
    int id = 0;
    std::string ch;
    bool open = false;
    Ref<Node> mcLetter;
    Ref<Node> mcLHide;
    List<Ref<Node>> arrLetter;
    List<Ref<Node>> LHide;

private:
    void onStart() override;
};

/// The words one by one: the child taps, for each hidden letter in a random order, the button of that letter. Two
/// wrong taps on one letter spoil the word and lose the lesson, which goes on to its end.
class Sence2 final : public grade::PlayController {
public:
    static constexpr int kWords = 8;
    static constexpr int kFails = 2;
    static constexpr int kPlaces = 4; ///< Pictures in one view.

    Sence2();

    static void describe(Schema& schema);

    void effectScene();
    void playGame();
    void startGame();
    void onDelayThoai();
    static void activeBtn(const List<Ref<Node>>& buttons, bool on);
    void onClickItem(Button& pressed) override;
    void hideTick() override;
    void showFail();
    void comBay();
    void checkNext();
    void checkFinish();
    void onPlayMask();
    void playMask();

    Ref<Node> currentPlay;
    Ref<Node> currentAnimal;
    grade::SoundKeys arrThoai;
    List<std::string> arrWord;
    List<std::string> arrTrue;
    List<Ref<Node>> arrItem;
    List<Ref<Node>> arrPlay;
    List<Ref<Node>> arrGame;
    List<Vec3> arrPosGa;
    int countFail = kFails;
    Ref<Button> currentActive;
    int index = 0;
    bool winAnimal = true;
    List<int> list_final1; ///< Not used.
    List<int> list_final2; ///< The order of the words.
    Ref<Node> effectMask;
    Vec3 _PosEffect;
    List<int> arrRandIt;
    List<int> arrRandPlay;
    int indexLH = 0;

private:
    void onStart() override;

    AnimalPre29& animal() const { return *currentAnimal->get<AnimalPre29>(); }
    LetterHide& asked() const { return *currentPlay->get<LetterHide>(); }
    /// Shows the picture of word step `place` in its place, growing in after `delay`.
    void showInPlace(int place, float delay);
};

/// The words spelt without a spoilt letter come back one by one; then the replay button and the report, or the
/// try-again button.
class Sence3 final : public grade::EndingController {
public:
    Sence3();

    static void describe(Schema& schema);

    void startGame();
    void comScale();
    void playThoai();

    List<Ref<Node>> arrItem; ///< A card for each word, with the label "txt".
    Ref<Node> mcHum;         ///< Shown when the lesson was lost.
    Ref<Button> btnTryAgain;
    int index = 0;
    grade::SoundKeys arrThoai;
    List<std::string> arrWord;

private:
    void onStart() override;
    void showTryAgain();
};

} // namespace lessons::pr_29_2
