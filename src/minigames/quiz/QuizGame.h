#pragma once

#include "minigames/quiz/GameEvent.h"
#include "minigames/quiz/GameManager.h"
#include "minigames/quiz/GlobalInfo.h"
#include "minigames/quiz/SoundController.h"
#include "minigames/quiz/Utility.h"
#include "minigames/quiz/menus/CanvasManager.h"

#include <limits>

namespace lessons {

/// One answer of the round, with its media.
struct ItemInfo {
    bool Value = false; ///< It is a right one.
    Picture SpriteItem;
    std::string TextItem;
    Sound AudioItem;
};

/// How a game reads its document. A round that lacks what the game needs is logged and skipped.
struct QuizRules {
    bool roundPerWave = false; ///< A round is the first question of each wave, not each question of the first wave.
    bool needsAnswers = true;
    bool needsRightAnswer = false;
    bool needsRightPictures = false; ///< Every right answer has its picture.
    bool needsText = false;          ///< In `TextQues`.
    bool needsCount = false;         ///< `TextQues` is a whole number.
    bool ownVoices = false;          ///< Items keep their own voices under `TrueOrFalse`.
    int stars = 3;                   ///< On the end menu, however the child played.
};

/// The controller of a quiz game's scene. It sets the background and the music, walks through the rounds that can be
/// played and ends on the end menu. Building a round and judging the child are each game's own.
class QuizGame : public Component {
public:
    static void describe(Schema& schema);

    Ref<Image> BG;
    int waveCurrent = 0; ///< The round, from 0.
    int totalWave = 0;

protected:
    explicit QuizGame(QuizRules rules = {}) : rules_(rules) {}

    /// Shows the document's background and starts its music.
    virtual void SetDefautComponent();
    static void startMusic();
    /// Before the first round: subscriptions, buttons and scenery.
    virtual void setUp() {}
    /// Leads into the first round. Not called when no round can be played.
    virtual Routine opening() { return LoadWave(); }
    /// Builds round `waveCurrent`.
    virtual Routine LoadWave() = 0;
    /// What else keeps round `waveCurrent` from being played, once it meets the rules; empty when nothing does.
    virtual std::string ownObstacle() const { return {}; }
    /// For a scene with a fixed number of places. A round with more answers is skipped.
    virtual int roomForAnswers() const { return std::numeric_limits<int>::max(); }
    /// The transition popup covers the screen.
    virtual void DoneTransition() { run(LoadWave()); }

    /// Hears a `GameEvent` or a button's `tapped` for as long as the game lasts.
    template <class... Args, class Game, class... Parameters>
    void on(Signal<Args...>& event, void (Game::*handler)(Parameters...)) {
        event.connect(this, [this, handler](Args... args) { (static_cast<Game*>(this)->*handler)(args...); });
    }

    // The round's data.
    const Question& question() const;
    const GameManager::Question& media() const;
    const GameManager::Waves& waveMedia() const;
    /// `TextQues` as a number, under `needsCount`.
    int questionCount() const;
    /// One for each answer, in the document's order. Under `TrueOrFalse` all speak with the question's voice.
    List<ItemInfo> items() const;

    // For games that ask for the right items one after the other.
    /// Fills `listItemTrue` in the document's order, with none found yet.
    void collectRightItems();
    const ItemInfo& target() const { return listItemTrue[countItemTrue]; }
    /// Counts the target as found, and tells whether it was the last.
    bool countTarget() { return ++countItemTrue >= totalItemTrue; }

    /// Moves to the next round that can be played, and tells whether there is one.
    bool advanceRound();
    /// These two advance, and then build the round or end the game.
    void nextRound();
    void nextRoundAfterTransition();
    /// Opens the end menu, which unloads this scene at the end of the frame.
    void endGame();

    /// Once, over whatever else sounds.
    static void playOnce(Sound clip) { SoundController::I->PlaySound(std::move(clip)); }
    /// Plays in place of the last such clip, waits for its end and then calls `then`, if there is one.
    static Routine PlaySoundCallback(Sound clip, std::function<void()> then = {});
    /// The two quick bangs of a confetti cannon.
    static Routine PlaySoundPhaoHoaGiay(Sound bang);
    /// Each block needs its own unblock.
    static void blockTaps() { CanvasManager::Push(GlobalInfo::BlockUIPoup); }
    static void unblockTaps() { CanvasManager::Pop(GlobalInfo::BlockUIPoup); }
    /// `GameEvent::DoneShowItem` follows when the popup has closed.
    static void showItem(const ItemInfo& item);

    List<ItemInfo> listItemTrue;
    int totalItemTrue = 0;
    int countItemTrue = 0;

private:
    void onStart() final;
    int waveIndex() const { return rules_.roundPerWave ? waveCurrent : 0; }
    int questionIndex() const { return rules_.roundPerWave ? 0 : waveCurrent; }
    bool skipToPlayableRound();
    std::string obstacle() const;

    QuizRules rules_;
    bool ended_ = false;
};

} // namespace lessons
