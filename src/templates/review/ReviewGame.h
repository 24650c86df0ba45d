#pragma once

#include "core/data/ModelEditor.h"
#include "effects/marks/marks.h"
#include "templates/itemevent/ItemEventLesson.h"
#include "templates/review/VideoSequence.h"
#include "templates/review/kinds/CardTable.h"
#include "templates/review/kinds/Claw.h"
#include "templates/review/kinds/PictureChoice.h"

namespace lessons {

class VideoTV;

/// What sets a review game's moves and videos apart.
struct ReviewStyle {
    Ease arrival; ///< Of pictures that slide in, of the claw's catch and of the end picture.
    Ease leaving; ///< Of a right answer on its way out.
    review::VideoHabits videos;
};

/// A game that reviews a unit for hearts. A right answer fills the score bar and leads to the next question; a wrong
/// one costs a heart and leaves the question open. It ends on the win board, or on the game-over board with the last
/// heart.
///
/// What the child taps is the business of the item kinds, in `kinds/`. The input flag stays open during feedback, so
/// they ask `takeAnswer` before they judge anything.
class ReviewGame : public ItemEventLesson {
public:
    /// The entries of `Pos`.
    enum Place { kAnswerPlace, kBarPlace, kLoopPlace, kMascotPlace, kEndPicturePlace = 5, kPairPlace };

    static void describe(Schema& schema);

    // For the item kinds.
    using ItemEventLesson::closeInput;
    using ItemEventLesson::hasEnded;
    using ItemEventLesson::question;
    using ItemEventLesson::soundEffect;
    Data& data() const { return editor->data; }
    const ClipContent& bank() const { return data().clip[0]; }
    const std::string& answer() const { return data().contents[question()]; }
    const std::string& sentence() const { return data().contentAnswer[question()]; }
    /// False before the start and after the last question.
    bool hasQuestion() const { return _randoms.hasIndex(_count); }
    /// True when the answers' ids are those of `ItemClick`s, not of `LearnTween::Click`s.
    virtual bool readsItemClick() const { return false; }

    bool waitsForAnswer() const { return waitsForAnswer_; }
    /// True for the first answer to a question. Others are ignored until `waitForAnswer`.
    bool takeAnswer() { return std::exchange(waitsForAnswer_, false); }
    void waitForAnswer() { waitsForAnswer_ = !hasEnded(); }
    void silenceLoop() { _isRead = false; }
    virtual void placeMarksOn(const Node& item);
    void judge(Ref<Node> item, bool isRight) { run(isRight ? checkYes(item) : checkFail()); }
    void playEffectAt(Vec3 place) const;
    void playOnAnyEffectChannel(Sound clip);

    /// Clears the answered question away and moves on.
    virtual void EndYes(Ref<Node> item) = 0;
    /// To the next question, or to the win after the last.
    virtual void changeScene() = 0;

    Ref<Model::Editor> editor;
    bool isPimzo = true;      ///< Chooses the first of `BarPrefabs`.
    bool IsLoopSound = false; ///< Says the word again and again while a question waits.
    int NumberHeart = 5;
    bool isHeart = false;        ///< Writes the hearts that are left on the counter.
    bool isSpine = false;        ///< Chooses the first of `spinePrefabs`.
    bool UsingSprite = false;    ///< Ends on step 1 of the content, with an end picture.
    bool isChoin = false;        ///< The questions are card pairs.
    bool isVideoContent = false; ///< Videos follow each right answer, and the end.
    bool isSkeletonScale = false;
    Vec3 skeletonScale{0.3F, 0.3F, 0.3F};
    std::string bone = "spinePos"; ///< The node under which the mascot is made.
    List<Vec3> Pos;                ///< By `Place`. The bar's and the loop button's are anchored, the rest in the world.
    Ref<Node> effect;              ///< The particles of a right answer.
    Ref<common::check> check;
    int NumberView = 3; ///< The number of slots. With cards, 0 deals them all and any other number deals four.
    std::string wingamePrefab = "Prefabs/FinishSprite/pimzo/wingame";
    std::string gameOverPrefab = "Prefabs/FinishSprite/pimzo/GameOver";
    List<std::string> spinePrefabs{"Prefabs/Bone/pimzo", "Prefabs/FinishSprite/pimzo/Dragon"};
    List<std::string> BarPrefabs{"Prefabs/Bar/pimzo/bar", "Prefabs/Bar/lulo/bar"};

    const ReviewStyle style;
    List<Vec3> _oldPos; ///< The slots: where the first pictures, or the melons, began in the world.

protected:
    enum Channel { kPraiseChannel = 3, kComfortChannel, kLoopChannel = kComfortChannel };
    /// The entries of the content's `nodeManage`.
    enum Step { kGameStep, kEndPictureStep };

    explicit ReviewGame(ReviewStyle ownStyle);

    void onCreate() override { setZQKEvent(); }
    void onStart() override;
    void setZQKEvent() override;
    void CheckOnItemGame(Node& item) final;
    void CheckOnEventGame(int code) override;
    void OnEventEffect(const std::string& name) final;
    const List<Ref<Node>>& pages() const final { return data().Steps; }
    Ref<SoundSources> sounds() const final { return editor->soundManager; }
    int questionCount() const final { return data().contents.count(); }
    void drawOrder() final;

    virtual Routine PlayGame() = 0;
    /// Hands a tapped item to its kind, by its name.
    virtual void onItem(Node& item);
    /// Takes a right answer away.
    virtual void sendOff(Ref<Node> item) = 0;
    /// Says a right answer's word, if it is to be said at once, and returns it.
    virtual Sound sayAnswer() = 0;
    /// After the tick and the score bar. It leads to `EndYes`.
    virtual void celebrate(Sound word, Ref<Node> item) = 0;
    virtual void onMistake() {}
    virtual void onMistakeOver() {}
    virtual void clearStage() {}
    virtual void prepareWinBoard(VideoTV& board) const = 0;
    virtual void playEndVideo(bool isWin) = 0;
    virtual void playNamedEffect(const std::string& name) = 0;

    // The steps that the members' sequences are made of.
    void createMascot();
    /// Leaves the intro for the first question.
    void openGame();
    void showQuestionScene();
    /// The end of a question's opening pause.
    void openQuestion();
    void cheer() const;
    /// Counts the question as done. False when there is none, or the game has ended.
    bool advance(int rounds);
    void askOrFinish(int rounds);
    void parkSoundControl() const;

    review::PictureChoice pictures_{*this};
    review::CardTable cards_{*this};
    review::Claw claw_{*this};
    review::VideoSequence videos_{*this};
    Ref<Node> _spine;

private:
    void CheckOnBallon(const Payload& aim);
    void VocabAction(const Payload& signal);
    virtual bool countsVideos() const { return true; }

    void loopSound();
    Routine checkYes(Ref<Node> item);
    void hideSceneDecorations() const;
    Routine YesCommon(Sound word, Ref<Node> item);
    Routine checkFail();
    Routine lostHeart();
    Routine finishCommon(bool isFinish);
    void showEndBoard(bool isWin);
    void showEndPicture(bool isWin);

    List<Sound> _clipYes;
    List<Sound> _clipNo;
    int _score = 0; ///< Every right answer counts, however many tries it took.
    float _percent = 0;
    bool _isRead = true; ///< The loop narration may speak.
    Ref<Node> _Bar;
    Ref<Node> _soundLoop;
    bool waitsForAnswer_ = false;
};

} // namespace lessons
