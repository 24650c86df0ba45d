#include "templates/yesno/ListenAndTapLesson.h"

namespace lessons {
namespace {

constexpr float kRevealedSentenceSeconds = 2;

constexpr YesNoSettings kSettings{
    .beforeFirstQuestion = {0.5F},
    .afterWrongAnswer = {1},
    .beforeNextQuestion = {.timeDelays = 1},
    .beforeFinish = {.timeDelays = 1},
};
constexpr AnswerTimeline kRight{
    .toPicture = {1}, .toFlight = {0.5F}, .toSentence = {0.1F}, .toChange = {config::CHANGE}};
// It moves on one and a half `TIMEDELAY`s after the fail limit, wherever the sentence falls.
constexpr AnswerTimeline kReveal{
    .toPicture = {.timeDelays = 1.F / 3},
    .toSentence = {kRevealedSentenceSeconds},
    .toChange = {-kRevealedSentenceSeconds, 1.5F - 1.F / 3},
};

} // namespace

/// Listen and tap, at a brisk pace. The first bubble asks, and the second stays empty until the answer.
class Flyers01_09 final : public ListenAndTapLesson {
public:
    Flyers01_09() : ListenAndTapLesson(kSettings, kRight, kReveal) {}

private:
    List<std::string> promptTexts(int q) const override { return {wordLists.contents[q], ""}; }
};

ENGINE_COMPONENT(Flyers01_09, "Flyers01_09");

} // namespace lessons
