#pragma once

#include "templates/itemevent/ItemEventLesson.h"
#include "templates/questions/Lulo.h"

namespace lessons {

class EndByChild;

/// A lesson that is asked by the mascot and played for hearts. Each mistake costs one; it ends on the win board, or on
/// the game-over board when the last is lost.
class HeartsLesson : public ItemEventLesson {
public:
    static void describe(Schema& schema);

    /// A copy of a packaged template under `parent`, at scale 1 and parked out of sight.
    static Ref<Node> createGame(Ref<Node> parent, std::string_view name);
    /// A hook for scenes that have an `effect`. It does nothing.
    void callEffect() {}

    List<Vec3> Pos; ///< Where the bonus row and the hearts go.
    int NumberHeart = 3;
    bool isHeart = false;     ///< Also counts the hearts in a label, from which a heart flies off.
    bool isLoad = true;       ///< Otherwise the bonus row and the hearts stay out of sight.
    bool isCheckPoint = true; ///< Not read.
    Ref<Node> effect;         ///< Not used.

protected:
    /// The scene's `ItemGame` entries.
    enum Item { kMascot, kHeartCounter, kScoreBar, kMark };
    enum Channel { kPraiseChannel = 3, kComfortChannel, kLastTapChannel, kLastChannel = 9 };
    static constexpr int kHelpClip = 9;

    HeartsLesson() : ItemEventLesson({.setsReplayFlag = true, .introShowsEndPage = true}) {
        keepForAnswers({kPraiseChannel, kComfortChannel});
    }

    void setZQKEvent() override;
    void onStart() override;
    /// Draws the order, opens the play page, starts the music and shows the sound switches.
    void startBegin() override;
    /// "help" plays the help clip.
    void CheckOnEventGame(int code) override;
    /// Plays the yes and no voices and "tapOn", and leaves other names to `playNamedEffect`.
    void OnEventEffect(const std::string& name) override;
    virtual void playNamedEffect(const std::string& name);

    /// Gives each question's picture its id and its word.
    void labelPictures();
    void showScore();

    /// Closes the input and has the mascot frown.
    void showMistake();
    /// Counts a mistake: one heart less, or the end of the game.
    void payForMistake();
    virtual void lostHeart();
    virtual void gameOver();
    virtual void finishGame();
    /// For the win board, from 0 to 2; none leaves the board as the scene set it.
    virtual std::optional<int> rating() const;

    int score = 0;
    float percent = 0; ///< The share of the questions that scored, from 0 to 1.
    Ref<Node> Bonus;
    Ref<Node> Heart;
    Ref<Node> _bar;
    Ref<Lulo> _lulo;
    List<Sound> clipYes;
    List<Sound> clipNo;

private:
    Ref<Node> createRow(std::string_view name, int length, int place);
    void showSoundSwitches(bool shown);
    /// Empty when the lesson has ended before, or its end page has no boards.
    Ref<EndByChild> openEnding();
};

} // namespace lessons
