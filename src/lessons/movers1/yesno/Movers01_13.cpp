#include "core/events/ZQKEvent.h"
#include "core/feedback/CheckAndPopup.h"
#include "effects/balls/Shoot.h"
#include "effects/boards/card/frameBoards.h"
#include "effects/views/contentViews.h"
#include "templates/yesno/BalloonYesNoLesson.h"
#include "templates/yesno/gameBall.h"
#include "templates/yesno/replyBoards.h"

namespace lessons::movers0113 {
namespace {

constexpr YesNoSettings kSettings{
    .beforeFirstQuestion = {.timeDelays = 0.5F},
    .beforeInput = {.timePlays = 1},
    .beforeFirstRepeat = {.timeDelays = config::CHANGE},
    .betweenRepeats = {.timeDelays = config::CHANGE},
    .afterWrongAnswer = {.timeDelays = 1},
    .beforeNextQuestion = {config::CHANGE},
    .beforeFinish = {config::CHANGE},
};
constexpr BalloonPace kPace{
    .toReply = {config::CHANGE},
    .replyToSentence = {config::Delay},
    .afterRightPop = {config::MOVE},
};

constexpr const char* kGap = "............";
constexpr const char* kAnswerGap = "........";
constexpr int kSpeakerOfTheAnswer = 2;

/// The reply clips in `contentEnds`, for a question about him and about her.
struct ReplyClips {
    int yes;
    int no;
};
constexpr ReplyClips kAboutHim{7, 9};
constexpr ReplyClips kAboutHer{8, 10};

} // namespace

/// Is he, is she: the child taps the reply about the person in the picture, as often as it takes, and after a false
/// question pops the balloon with the word that is true of them.
class Movers01_13 final : public BalloonYesNoLesson {
public:
    Movers01_13() : BalloonYesNoLesson(kSettings, kPace) {}

    void setZQKEvent() override {
        BalloonYesNoLesson::setZQKEvent();
        hear(ZQKEvent::ARROW, [this] { _soundManager->SoundEffect(SoundMain::kArrow); });
    }

private:
    bool mayRetry() const override { return true; }

    void OnBoom() override {
        after(config::Delay, [this] { _soundManager->SoundEffect(SoundMain::kBurst); });
    }

    void markRight(int q) override {
        BalloonYesNoLesson::markRight(q);
        tell(&Shoot::play, 0);
    }

    void markWrong() override {
        BalloonYesNoLesson::markWrong();
        tell(&Shoot::play, 1);
    }

    void askStatement(int q) override {
        std::string asked = wordLists.contents[q];
        // The scene refuses a reply board without balloons.
        if (const auto replies = get<choinRandomYesNo>()) {
            const List<std::string>& words = get<gameBall>()->words;
            const int word = chooseStatement(q, words);
            asked = concat(asked, " ", lowerCase(words[word]));
            replies->play(q, _isCheck);
            noteStatement(word);
            // The board shows the reply that is said, about him or her, not the one about "they".
            note(&wordFinish::contentsTwo, replyTo(q, *replies));
        }
        control->PlayGame({asked + "?", kGap, wordLists.contentAnswer[q] + kAnswerGap});
        noteAsked(asked, q);
    }

    void showPicture(int q) override {
        tell(&sceneViewAnimator::choin, q);
        tell(&Shoot::changePos);
    }

    void sayReply(int q) override {
        const auto replies = get<choinRandomYesNo>();
        if (!replies) {
            return;
        }
        yesNo = replyTo(q, *replies);
        const std::string& start = wordLists.contents[q];
        const ReplyClips* clips = start == "Is he" ? &kAboutHim : start == "Is she" ? &kAboutHer : nullptr;
        if (clips != nullptr) {
            _soundManager->SoundContentEnd(_isCheck ? clips->no : clips->yes);
        }
    }

    /// "Yes, she is." or "No, he isn't.": the reply that the statement wants, in the words of the reply board.
    std::string replyTo(int q, const choinRandomYesNo& replies) const {
        const std::string subject = lowerCase(wordLists.contentAnswer[q]);
        return _isCheck ? concat(replies.words[1], ", ", subject, "n't.")
                        : concat(replies.words[0], ", ", subject, ".");
    }

    void showReply(int q) override {
        BalloonYesNoLesson::showReply(q);
        tell(&sceneViewAnimator::choinEnd);
        tell(&Shoot::posOut);
    }

    void endBalloonStage(int q, bool burst) override {
        popup()->playReadByPopup({wordLists.contents[q], yesNo, wordLists.fullContentAnswer[q]}, kSpeakerOfTheAnswer);
        _soundManager->SoundContentEnd(q);
        tell(&gameBall::DeActiveBallons);
        after(burst ? TIMEDELAY / 2 : config::Delay, [this] { changeScene(); });
    }

    bool hasOwnReplies() const override { return static_cast<bool>(get<choinRandomYesNo>()); }

    void showResults(const List<int>& ListEnds) override {
        handTo<StandFinishTVWordfinish>(ListEnds, wordLists.contents, wordLists.fullContentAnswer, rightAnswersNoted());
        handTo<StandFinishTV>(ListEnds, wordLists.contents, wordLists.fullContentAnswer);
    }
};

ENGINE_COMPONENT(Movers01_13, "Movers01_13");

} // namespace lessons::movers0113
