#include "core/events/ZQKEvent.h"
#include "core/feedback/CheckAndPopup.h"
#include "effects/boards/card/popBoards.h"
#include "templates/yesno/BalloonYesNoLesson.h"
#include "templates/yesno/gameBall.h"
#include "templates/yesno/replyBoards.h"

#include <array>

namespace lessons::movers0209 {
namespace {

constexpr YesNoSettings kSettings{
    .beforeFirstQuestion = {.timeDelays = 0.5F},
    .beforeInput = {.timePlays = 0.5F},
    .beforeFirstRepeat = {.timeDelays = config::CHANGE},
    .betweenRepeats = {.timeDelays = config::CHANGE},
    .afterWrongAnswer = {.timeDelays = 1},
    .afterSilentGiveUp = {.timeDelays = 0.5F},
    .beforeNextQuestion = {config::CHANGE},
    .beforeFinish = {config::CHANGE},
};
constexpr BalloonPace kPace{.afterRightPop = {2}};

constexpr const char* kGap = "............";
constexpr const char* kAnswerGap = "....";

/// The three ways a question starts, and the reply clips in `contentEnds` for each.
struct QuestionKind {
    const char* start;
    int trueReply;
    int falseReply;
};
constexpr std::array<QuestionKind, 3> kKinds{{{"Are they", 11, 8}, {"Is he", 10, 6}, {"Is she", 9, 7}}};

const QuestionKind* kindOf(std::string_view start) {
    for (const QuestionKind& kind : kKinds) {
        if (start == kind.start) {
            return &kind;
        }
    }
    return nullptr;
}

} // namespace

/// Are they, is he, is she: the child taps the short reply, which may stand on either side, and after a false
/// question pops the balloon with the word that is true of the picture.
class Movers02_09 final : public BalloonYesNoLesson {
public:
    Movers02_09() : BalloonYesNoLesson(kSettings, kPace) {}

    void setZQKEvent() override {
        BalloonYesNoLesson::setZQKEvent();
        hear(ZQKEvent::ARROW, [this] { OnBoom(); });
    }

    /// Plays the question of that start about word `stt`, and notes its kind.
    void ProcessSoundQuestion(const std::string& checkQuesion, int stt) {
        const QuestionKind* kind = kindOf(checkQuesion);
        if (kind == nullptr) {
            return;
        }
        currentQuestion = static_cast<int>(kind - kKinds.data());
        _soundManager->playbegin(stt + currentQuestion * _randoms.count());
    }

    /// Says the reply to a question of that start.
    void AnSwerYesNo(bool checkAnswer, const std::string& checkQuesion) {
        if (const QuestionKind* kind = kindOf(checkQuesion)) {
            _soundManager->SoundContentEnd(checkAnswer ? kind->trueReply : kind->falseReply);
        }
    }

    int currentQuestion = 0; ///< The kind of the present question, by the order of `kKinds`.

private:
    void askStatement(int q) override {
        const std::string& start = wordLists.contents[q];
        std::string shown = start;
        // The scene refuses a reply board without balloons.
        if (const auto replies = get<choinYesNoMover0209>()) {
            const List<std::string>& words = get<gameBall>()->words;
            const int word = chooseStatement(q, words);
            shown = concat(start, " ", lowerCase(words[word]), " ?");
            ProcessSoundQuestion(start, word);
            replies->play(currentQuestion, _isCheck, q);
        }
        control->PlayGame({shown, kGap, wordLists.contentAnswer[q] + kAnswerGap});
    }

    void sayReply(int q) override {
        if (const auto replies = get<choinYesNoMover0209>()) {
            replies->PlaySound(q);
            AnSwerYesNo(!_isCheck, wordLists.contents[q]);
            yesNo = replies->current;
        }
    }

    bool hasOwnReplies() const override { return static_cast<bool>(get<choinYesNoMover0209>()); }

    void showResults(const List<int>& ListEnds) override {
        handTo<StandFinishBySound>(ListEnds, wordLists.fullContentAnswer, wordLists.fullContentAnswer);
    }
};

ENGINE_COMPONENT(Movers02_09, "Movers02_09");

} // namespace lessons::movers0209
