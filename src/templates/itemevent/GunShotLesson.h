#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons {

class shoot;

/// When the steps of a gun lesson's turn follow one another. The waits of a right shot count from the shot, those of
/// a reveal from the reveal's shot; each answer step counts from the step before it.
struct GunShotPace {
    LessonWait beforeNextQuestion;        ///< From `changeScene`; the finish follows as late.
    EffectTable effects;                  ///< The effect bank's names.
    LessonWait verdict = {config::Delay}; ///< From a right shot to the word's flight and `GameYes`.
    float praise = config::Delay;         ///< From a right shot to the mark and the smiles.
    float answer = 1;                     ///< From `GameYes` to the sentence.
    float calm = config::Delay;           ///< From the sentence to the targets' new places.
    float retry = 3;                      ///< From `GameNo` to the next try.
    float revealFlight = config::CHANGE;  ///< From the reveal's shot to its word's flight.
    float revealAnswer = config::CHANGE;  ///< From the reveal's shot to the sentence.
    float revealCalm = 1;                 ///< From that sentence to the targets' new places.
    bool heartsReplaceLimit = false;      ///< With a `heartDie`, every miss costs a heart and the question stays.
    bool wordsStay = false;               ///< Each content's word is on the target of its index for the whole run.
    bool logsUnknownNames = true;
    bool playsMusic = true;
};

/// Three targets carry words, and the child taps the one that finishes the sentence. A `shoot` gun fires at it; a right
/// word flies into the sentence, which is then shown and read. A miss lets the child try again with the targets moved,
/// until the `FAILMAX`-th, after which the gun shoots the right target by itself. The board replays the right answers,
/// each with its own sentence.
///
/// The companions on the lesson's node: a `viewScreen` and a popup (both required, as the turn moves on only through
/// them), a `shoot`, a `TextDrop`, an `EffectChange` and the member's own.
class GunShotLesson : public BoardLesson {
public:
    static void describe(Schema& schema);
    /// The slower pace of the members whose targets keep their words, which adjust what else differs.
    static GunShotPace steadyTargetsPace();

    std::string current; ///< The name of the right target.
    int _failCount = 0;  ///< Misses in the present question, or in the run with hearts.

protected:
    static constexpr int kGun = 0; ///< In `ItemGame`, beside the entries of the base.

    explicit GunShotLesson(GunShotPace pace);

    void setZQKEvent() override;
    /// Writes each content's word on the target of its index.
    void SetcontentArrow();
    void prepare() override;
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;

    /// Fills the bubble, the picture and the labels of the question, and sets `current`.
    virtual void ask(int asked) = 0;
    /// The target that the reveal shoots.
    virtual Ref<Node> rightTarget(int asked) const = 0;
    /// Shows and reads the finished sentence, and notes it for the board.
    virtual void showAnswer(int asked) = 0;
    /// Sends the word of `target` to the sentence.
    virtual void fly(Ref<Node> target);
    /// Whether the tapped target is the right one: by default, whether it is named `current`.
    virtual bool hits(const Node& item) const { return item.name() == current; }
    /// The gun fires at `target`.
    virtual void aimAt(Ref<Node> target);
    /// What the reveal does with the right target: the gun shoots it, and its word flies.
    virtual void revealShot(Ref<Node> target);
    /// After the sentence: the targets move to new places.
    virtual void calm() { moveTargets(); }
    // Further steps of a member's own, which do nothing here.
    virtual void shotFired() {}
    virtual void triesAgain() {}
    /// At once, on a right shot.
    virtual void hitRightly() {}
    /// As a miss is counted.
    virtual void missed() {}

    /// Files the present question's entries of the record, for the board.
    void noteAnswer(const std::string& shown, const std::string& replayed, int number, Sound voice);
    Ref<shoot> gun() const;
    /// Puts the targets' fires out and moves them, as the gun does.
    virtual void moveTargets();
    const List<Ref<Image>>& targets() const { return content().image; }

private:
    void GameYes(Ref<Node> target);
    void GameNo();
    void triesAgainNow();
    void reveal(int asked);
    /// The sentence, then the targets' new places and the next question.
    void closeTurn(int asked, float calmAfter);

    GunShotPace pace_;
};

} // namespace lessons
