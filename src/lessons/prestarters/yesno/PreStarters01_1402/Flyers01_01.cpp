#include "effects/balls/BalloonFly.h"
#include "templates/yesno/ListenAndTapLesson.h"

namespace lessons::prestarters1402 {
namespace {

constexpr YesNoSettings kSettings{
    .beforeFirstQuestion = {},
    .beforeInput = {.timeDelays = 2},
    .afterSilentGiveUp = {.timeDelays = 0.5F},
    .beforeNextQuestion = {2 * config::CHANGE},
    .beforeFinish = {2 * config::CHANGE},
};
constexpr float kSentenceSeconds = 2;
constexpr AnswerTimeline kRight{
    .toPicture = {.timeDelays = 0.5F},
    .toFlight = {.timeDelays = 1.F / 3},
    .toSentence = {kSentenceSeconds},
    .toChange = {config::CHANGE - kSentenceSeconds},
};
// It moves on one and a half `TIMEDELAY`s after the fail limit, wherever the sentence falls.
constexpr AnswerTimeline kReveal{
    .toPicture = {.timeDelays = 1.F / 3},
    .toSentence = {kSentenceSeconds},
    .toChange = {-kSentenceSeconds, 1.5F - 1.F / 3},
};

} // namespace

/// Balloons fly about with the answers on them, and the child pops the one that answers the question. Hearts, where the
/// scene has them, count the misses. Both bubbles give the full answer.
class Flyers01_01 final : public ListenAndTapLesson {
public:
    static void describe(Schema& schema) {
        ListenAndTapLesson::describe(schema);
        schema.optional("IsshowChoin", &Flyers01_01::IsshowChoin);
    }

    Flyers01_01() : ListenAndTapLesson(kSettings, kRight, kReveal) {}

    bool IsshowChoin = false; ///< Offers three balloons that stand still, the answer among them, in place of them all.

private:
    List<std::string> promptTexts(int q) const override { return {wordLists.contents[q], wordLists.contentAnswer[q]}; }

    void showQuestion(int q) override {
        ListenAndTapLesson::showQuestion(q);
        if (IsshowChoin) {
            tell(&BalloonFly::view, wordLists.btnWords[q]);
        }
    }

    /// The three balloons that were offered stay where they are for a retry.
    void releaseBalloons() override {
        if (!IsshowChoin) {
            ListenAndTapLesson::releaseBalloons();
        }
    }
};

ENGINE_COMPONENT(Flyers01_01, "Flyers01_01");

} // namespace lessons::prestarters1402
