#pragma once

#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/sound/SoundManagerPhonic.h"
#include "phonics/games/GameShell.h"
#include "phonics/games/RoundRules.h"

namespace lessons {

/// Where the "replay" finish of a panel game differs between members.
struct PanelCheer {
    float fireworksAfterButton = 0;
    ParadeWait reportAfterFireworks = {config::Delay, 0}; ///< For the number of words.
};

/// A phonics game on three panels. On the play panel the child hears a word and taps what bears it; a right answer
/// shows the word's picture in the next free slot. The end panel brings the words back one by one: all of them, with
/// fireworks and a word to the host, when every round was right, and otherwise only those that were.
///
/// The base holds what its members share: the panels, the labels, the pictures and end items with their places, the
/// wipe, the record of the rounds and both finishes. A member plays the rounds and says which fields its scene gives.
class PanelGame : public GameShell {
public:
    /// Declares the fields that every member's scene gives under these names.
    static void describe(Schema& schema);
    /// Adds the fields of a game of clouds, under their names.
    static void describeClouds(Schema& schema);

    List<Ref<Label>> txtcontents; ///< Label i shows `contentNews[i]`.
    List<Ref<Label>> txtResults;  ///< Label i shows `contentsYes[i]`.
    List<Ref<Label>> txtEndGames; ///< The same, on the end panel.
    Ref<Node> mainGame;
    Ref<Node> startGame;
    Ref<Node> endGame;
    Ref<Node> btnReplay;
    List<Ref<Node>> clouds;         ///< Each is named after its word; cloud i bears word i.
    List<Ref<Node>> aminals;        ///< Picture i shows word i. Where they stand are the picture slots.
    List<Ref<Node>> aminalEndGames; ///< End item i is word i's. Where they stand are the end slots.
    Ref<Label> txtFinish;
    List<std::string> contentNews; ///< The words of the labels.
    List<std::string> contentsYes; ///< The words asked, one round each, and the sounds' order.
    Ref<Node> soundGame;           ///< Carries the `SoundManagerPhonic`.
    Ref<Node> fireWorks;
    Ref<Node> soundBroad; ///< The speaker board.
    Ref<Node> effectMask; ///< The wipe.
    bool isLight = false; ///< Each member says what it does to a right round's picture.

    // The bus events that the game hears.
    static constexpr const char* YES = ZQKEvent::YES;
    static constexpr const char* NO = ZQKEvent::NO;
    static constexpr const char* STARTGAME = ZQKEvent::STARTGAME;
    static constexpr const char* REPLAYGAME = ZQKEvent::REPLAYGAME;

    // The gate and the tapped cloud, under this family's names.
    bool& islock = Gamelock;
    Ref<Node>& _clickGame = currentGame;

protected:
    /// What a sound stands for; each member plays it on its own channel.
    enum Cue { kRight, kWrong, kIntroduction, kFireworks, kHover, kWipe };

    explicit PanelGame(PanelCheer cheer = {}) : cheer_(cheer) {}

    // The scene start's pieces.
    /// Finds the sound manager and the speaker board's animator.
    void findParts();
    /// The first `slots` pictures' places, or all of them.
    void getPosAminal(int slots = -1);
    void getPosEnd();
    void setCloudFly();
    /// Subscribes the judges, the replay, and this handler to the start.
    template <class Self, class Owner>
    void listen(Self* self, void (Owner::*onStart)());
    void setContent();
    void setResultContent();
    /// A word label's text.
    virtual std::string contentText(const std::string& word) const;
    /// A result label's text.
    virtual std::string resultText(const std::string& word) const { return colours(word, kPair, kPair); }
    std::string colours(const std::string& word, int head, int body) const;
    void recordEffect();

    // Play.
    /// Draws the order of the rounds and clears their record.
    void drawRounds();
    void hideAllAminals();
    /// Hides the start and end panels and shows the play panel.
    void openPlayPanel();
    virtual void checkYes() = 0;
    virtual void checkNo() = 0;
    /// Sets `_icloud` to the last index of that word among the words asked.
    void findCloudTrue(const std::string& nameCloud);
    /// Records the round as lost and ends it a moment later.
    virtual void clickFailOver();
    virtual void changeScene() = 0;
    virtual void stepgame() = 0;
    /// Opens the next round, or the finish after the last.
    void stepOrFinish();

    /// Sends the tapped cloud to the next free picture slot, where it shrinks away; then calls `landed`.
    void dropCloud(std::function<void()> landed);

    // Sound.
    /// Plays a verdict, the introduction or the fireworks among the sound manager's `checkSounds`, and nothing else.
    virtual void cue(Cue cue);
    void say(int word) { _soundManagerPhonic->SoundResult(word); }
    void board(std::string_view state) { _animSoundBroad->play(state); }

    /// Sends the wipe across, with the member's wipe sound.
    void effectScene();

    // The finishes.
    void beforeFinishOrPlayagain();
    /// Shrinks every end item away.
    void clearScale();
    void finishGame();
    void finishEndPlayAgain();
    /// The rounds in the order in which the "Play again" finish looks for those that were right.
    virtual List<int> playAgainOrder() const;
    /// Puts the k-th of m returning end items in its place before it grows.
    virtual void placeAgain(const Ref<Node>& item, int k, int m) const;
    void readSoundFinish();
    void readSoundFinishAgain();
    void beginFirework();

    int wordCount() const { return contentsYes.count(); }
    /// The present round's word.
    int word() const { return _randomAlls[_count]; }

    static constexpr int kPair = 1; ///< The colours of every result label.

    List<Vec3> _PosClouds;
    List<Vec3> _PosAminals;
    List<Vec3> _PosEnds;
    List<std::string> _colorHeads{"navy", "red", "black", "green"};
    List<std::string> _colorBodys{"teal", "blue", "orange", "purple"};
    int _count = 0;          ///< The round.
    int _countFail = 0;      ///< Wrong taps in this round.
    int _countReadSound = 0; ///< Words said on the end panel.
    int _countYes = 0;       ///< Rounds right: the next free picture slot.
    Ref<SoundManagerPhonic> _soundManagerPhonic;
    int _icloud = 0; ///< The answer cloud of a round given up.
    List<int> _randomAlls;
    List<bool> _isCheckDones; ///< Each round's: answered right.
    bool isReplay = true;     ///< Every round so far was right.
    List<Ref<Node>> _rePlayGames;
    List<int> _ifinishs;
    Ref<Animator> _animSoundBroad;
    Vec3 _PosEffect;

private:
    PanelCheer cheer_;
};

template <class Self, class Owner>
void PanelGame::listen(Self* self, void (Owner::*onStart)()) {
    EventManager::StartListening(self, YES, &PanelGame::checkYes);
    EventManager::StartListening(self, NO, &PanelGame::checkNo);
    EventManager::StartListening(self, STARTGAME, onStart);
    EventManager::StartListening(self, REPLAYGAME, &PanelGame::replayGame);
}

} // namespace lessons
