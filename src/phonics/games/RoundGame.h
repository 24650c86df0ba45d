#pragma once

#include "core/sound/SoundManagerPhonic.h"
#include "phonics/games/GameShell.h"
#include "phonics/games/RoundRules.h"

namespace lessons {

/// How a round ended.
struct saveFinish {
    bool check = false; ///< The word was found before the fail limit.
    int stt = 0;        ///< The word's index in `contents`.
};

/// A phonics game in rounds. The child hears each word once and taps its item, with a few tries. The finish panel
/// brings back the words that were found, and the host is told if they all were.
///
/// A member hands in its `RoundRules` and overrides the steps that it plays differently.
class RoundGame : public GameShell {
public:
    static void describe(Schema& schema);

    /// The game of the open scene. Empty once it has left for a replay.
    static Ref<RoundGame> current();

    const RoundRules& rules() const { return rules_; }

    List<Ref<Node>> scenesGame; ///< The start, play and finish panels.
    List<std::string> contents; ///< The words. The next five lists are indexed like it.
    List<Ref<Node>> GameItems;  ///< Each is named after its word. More may follow that are never asked for.
    List<Ref<Node>> finishItems;
    List<Ref<Node>> contentItem; ///< Animated when its word is found.
    List<Ref<Label>> gameTexts;
    List<Ref<Label>> finishItemTexts;
    Ref<Node> soundManager;
    Ref<Node> soundControl; ///< The speaker figure.
    Ref<Node> check;        ///< The tick and the cross. It shares the items' space.
    Ref<Node> effectMask;   ///< The wipe.
    Ref<Node> btnReplay;
    Ref<Label> txtFinish;
    int CONSFAIL = 0; ///< The wrong taps that give a word up; at least one does.

protected:
    enum Panel { kStartPanel, kPlayPanel, kFinishPanel };
    /// In the sound manager's `clipBackGrounds`.
    enum Jingle { kRight = 1, kWrong, kIntroduction, kRollover, kWipe, kFanfare = 7 };

    explicit RoundGame(const RoundRules& rules = {}) : rules_(rules) {}

    // The start.
    /// The member's own share of the start-up, before a replay skips the start panel.
    virtual void prepare() {}
    /// Opens the play panel and calls `setUpRounds`. Runs once.
    void startBegin() override;
    /// Writes the labels, draws the order and schedules the first round.
    void setUpRounds();
    /// Labels the words and shrinks the finish items, the labels and the items away.
    virtual void setContent();
    /// Writes each word on its play and finish labels.
    void writeLabels();
    virtual std::string labelFor(const std::string& word) const { return inTwoColours(word); }
    virtual List<int> drawOrder() const;
    /// The rounds in the order in which the finish panel looks for the words that were won.
    virtual List<int> finishOrder() const;

    // A round.
    virtual void stepGamescene();
    /// Says the word if the gate is open, and comes again after the word period.
    virtual void readSoundLoop();
    /// What follows the tick. It must lead to `ShowContentResult`.
    virtual void showRightAnswer();
    /// Says the word, records the round and calls `presentWord`.
    void ShowContentResult();
    /// Shows the word's label, if the game has labels. It must lead to `changeScene`.
    virtual void presentWord();
    /// What goes with the cross.
    virtual void showWrongAnswer() {}
    /// Reopens the round for another try.
    virtual void comBackGame();
    virtual void giveUp();
    /// Ends the round, and schedules the next one or the finish.
    virtual void changeScene();
    /// Undoes `presentWord`, also after a round that was given up.
    virtual void putWordAway();

    // The finish.
    virtual void ProcessFinish();
    /// Takes the replay button away as the finish panel opens.
    virtual void hideReplay() { btnReplay->setLocalScale(0); }
    virtual void offerReplay(float wait, float growth);
    /// Sends the wipe across, with its sound.
    virtual void effectScene();
    void sweepMask();

    int wordCount() const { return contents.count(); }
    /// The present round's index in `contents`.
    int word() const { return _randomAlls[_count]; }
    bool hasRoundLeft() const { return _count < wordCount(); }
    /// The last index of that word in `contents`; -1 when it is none of them.
    int readSoundClick(std::string_view namegame) const;
    std::string inTwoColours(const std::string& text) const;
    /// Sets the scale of each word's entry to zero.
    void shrinkAway(const List<Ref<Node>>& nodes) const;
    /// Grows the node to that scale three times over, each time from where it began.
    Tween pulse(const Ref<Node>& node, float toScale);
    /// Grows the words' items to their full size, each `spacing` seconds after the one before.
    void growItems(float spacing = 0);
    /// Puts the present word's item back at its full size.
    void settleItem();
    /// Says the word of the item tapped last, if it is one of the words. False when it is none.
    bool sayTappedWord();
    /// Whether the scene has an entry `index` of that many; logs what it lacks otherwise.
    static bool sceneHas(int entries, int index, std::string_view what);

    void checkScene(int stt);
    void play(Jingle jingle) { _Smanager->SoundBG(jingle); }
    void say(int index) { _Smanager->SoundResult(index); }
    void SoundPlay() { _AnimControl->play("SoundBroadNormal"); }
    void restSpeaker() { _AnimControl->play("soundNoneBroad"); }

    List<std::string> _colorHeads{"navy", "red", "black", "green"};
    List<std::string> _colorBodys{"teal", "blue", "orange", "purple"};
    List<int> _randomAlls; ///< The word of each round.
    int _count = 0;        ///< The round; on the finish panel, the next word to say.
    List<saveFinish> checkfinish;
    List<saveFinish> checkEnd; ///< The rounds that were won, in the order that the finish panel shows them.

private:
    void onCreate() final;

    void openGate();
    /// Closes the gate and puts the mark on the tapped item. False, with nothing done, when the gate was closed.
    bool takeAnswer(std::string_view markState, Vec3 markOffset);
    void checkYes();
    void checkNo();
    void soundFail() { play(kWrong); }
    void onRollover() { play(kRollover); }
    void clearMark() { _AnimCheck->play("none"); }

    void setPosEnd();
    void finishgame();
    void finishgameTryAgain();
    void parade(const WordParade& how);
    void showAndread();

    RoundRules rules_;
    Ref<SoundManagerPhonic> _Smanager;
    Ref<Animator> _AnimControl;
    Ref<Animator> _AnimCheck;
    Vec3 _PosEffect;    ///< Where each wipe begins, in the world.
    List<Vec3> _posEnd; ///< The finish panel's places.
    int _countFail = 0;
};

} // namespace lessons
