#pragma once

#include "core/data/Results.h"
#include "templates/LessonWait.h"
#include "templates/itemevent/ItemEventLesson.h"

namespace lessons {

/// The pace of a `PhonicsLesson` from one turn to the next.
struct PhonicsPace {
    static constexpr float kSmallCopyScale = 0.7F; ///< Of a picture's copy in its card.

    LessonWait beforeFirstTurn = {.timeDelays = 0.5F};
    LessonWait beforeWordLoop = {.seconds = 1, .timeDelays = 0.5F}; ///< Also from the start; none runs it at once.
    float wordPeriod = 4;
    bool logsPercent = false;                    ///< Writes the last percentage to the log as the lesson ends.
    bool logsScores = true;                      ///< Writes each percentage to the log as it is worked out.
    LessonWait beforeOpening = {.timePlays = 1}; ///< How long a turn stays parked.
    LessonWait betweenTurns = {.timeDelays = 1}; ///< Also before the end.
    bool copiesTakeTaps = false;                 ///< The copies of a collected picture keep its tap.
    bool setsUpAtCreation = false;               ///< `beginSetup` runs before the intro, and not at the start.
    bool introShowsEndPage = true;               ///< Otherwise "intro" does nothing.
    bool starAtAnyShare = false;                 ///< The first star lights at any share, not only above 15 %.

    /// Of a lesson whose word stays written on its card: quick turn changes, and the share logged at the end.
    static constexpr PhonicsPace wordStays(LessonWait beforeWordLoop) {
        return {.beforeWordLoop = beforeWordLoop, .logsPercent = true, .betweenTurns = {config::Delay}};
    }
};

/// A lesson of the phonics course. Each word has a card, a picture and one turn, in which it is said again and again.
/// A turn that is won leaves the picture in its card and lights stars; a `PhonicsTV` replays those pictures at the end.
///
/// A member lays the turn out in `setPosGame`, judges in `CheckOnItemGame` and ends the turn with `changeScene`.
///
/// A card's child 0 is its highlight, child 1 holds its label, and child 2 is an animator with the states "play" and
/// "none". The highlight and the animator together are its cue.
class PhonicsLesson : public ItemEventLesson {
public:
    static void describe(Schema& schema);

    /// Works out `percent` for that score, and lights the star that it earns.
    virtual void checkBonus(int bonus);
    /// What follows a miss, once it has been counted: the input again, or the end of what was asked.
    virtual void checkFail() = 0;

    float TIMEDELAY = 3; ///< Seconds; the measure of the pauses between steps.
    float TIMEPPLAY = 3; ///< Seconds from the start of a turn to its layout.
    int FAILMAX = 3;     ///< The wrong picks that end a turn.
    int MAXITEM = 6;     ///< The slots: half for cards, then half for pictures.
    List<int> Numbers;   ///< The words that distractors are drawn from.

protected:
    enum Item { kMarker, kStarRow, kParkPoint };
    enum CardPart { kHighlight, kLabelHolder, kSpeaker };

    explicit PhonicsLesson(const PhonicsPace& pace = {});

    void onCreate() override;
    void startBegin() override;
    void OnEventEffect(const std::string& name) override;

    /// Hides the cues and notes the slots, from the places of the first cards and pictures.
    virtual void beginSetup();
    /// Begins a turn, parked.
    virtual void PlayGame();
    /// Shows every picture, and parks it with its card.
    virtual void restoreActive();
    /// Opens the input and calls `setPosGame`. Not called for a turn that has already ended.
    virtual void openTurn();
    virtual void setPosGame() = 0;
    /// What the word loop does while the input is open.
    virtual void sayWord();
    /// Ends the word loop; a lesson that has ended needs it no more.
    void stopWordLoop() { cancelPerform("readSoundLoop"); }
    /// Goes on to the next turn or to the end, after their pause.
    virtual void changeScene();
    virtual void finishGame();

    Node& card(int word) const { return *content().scenes[word]; }
    Node& picture(int word) const { return content().image[word]->node(); }
    Label& cardLabel(int word) const { return *card(word).child(kLabelHolder).child(0).get<Label>(); }
    int cardCount() const { return content().scenes.count(); }
    int slotsPerRow() const { return MAXITEM / 2; }
    /// Whether these words have a card and a picture, and the table has that slot. Logs what the scene lacks.
    bool hasItems(const List<int>& words, int slot) const;
    /// Whether these words have a card and a picture. Logs what the scene lacks.
    bool hasWords(const List<int>& words) const;
    float secondsOf(LessonWait wait) const { return wait.inSeconds(TIMEDELAY, TIMEPPLAY); }

    void flyToSlot(Node& item, int slot);
    void showCue(int word, bool shown);
    /// The present word as spoken, or no clip, logged, when the scene has none for it.
    Sound wordClip() const;
    void playCue(int word, std::string_view state) { card(word).child(kSpeaker).get<Animator>()->play(state); }
    /// Puts the tick or the cross on the item, with its sound.
    void markAnswer(const Node& item, bool isRight);
    void clearMark() { itemGame(kMarker).get<Animator>()->play("none"); }
    /// The step after a miss: the mark comes off, the miss is counted, and `checkFail` goes on.
    void retry() {
        clearMark();
        ++_countFail;
        checkFail();
    }
    void addScore() { checkBonus(++score); }
    void lightStar(int star) { itemGame(kStarRow).child(star).get<Animator>()->play("starWin"); }
    /// Copies the present word's picture into its card and onto the end board, with `createItem`. Returns the copy in
    /// the card.
    Node& collectPicture(float scaleInCard = PhonicsPace::kSmallCopyScale) {
        return collectPicture(picture(question()), scaleInCard);
    }
    /// The same, of a picture that stands for the present word.
    Node& collectPicture(const Node& original, float scaleInCard = PhonicsPace::kSmallCopyScale);
    /// Brings the present word onto its card, letter by letter, and takes the mark and the cue away. The cue's speaker
    /// is left in that state.
    void writeWord(std::string_view speaker = "none");
    /// Card i shows text i, for as many cards as there are texts.
    void labelCards(const List<std::string>& texts);

    int score = 0;
    float percent = 0;  ///< Of the cards, which may be more than the words.
    List<Vec3> _oldPos; ///< The slots.

private:
    /// Called by name, and calls itself again by name, so that it can be cancelled.
    void readSoundLoop();

    PhonicsPace pace_;
    DataFinish endData;
};

} // namespace lessons
