#include "core/widgets/wordAids.h"
#include "effects/boards/card/SceneEndsMovers01_03.h"
#include "templates/yesno/YesNoLesson.h"

namespace lessons::movers0103 {
namespace {

constexpr YesNoSettings kSettings{
    .beforeFirstQuestion = {.timeDelays = 0.5F},
    .beforeInput = {.timeDelays = 1.5F},
    .afterWrongAnswer = {config::CHANGE * 0.5F},
    .beforeNextQuestion = {config::CHANGE},
    .beforeFinish = {config::CHANGE},
};

/// The kinds that a turn draws from; only this one asks the first form.
constexpr int kFewestKind = 1;
constexpr int kKindOfFirstForm = 3;

} // namespace

/// "This", "that", "these" and "those". Each question has two forms, and a turn asks one of them at random, the second
/// twice as often: the first child asks, the second replies with a gap, the word of the question pulses and the cat
/// takes its place. The board replays each right answer in the form in which it was asked.
class Movers01_03 final : public YesNoLesson {
public:
    static void describe(Schema& schema) {
        describeWithPopup(schema);
        schema.optional("contentNoneAnswer", &Movers01_03::contentNoneAnswer);
    }

    Movers01_03() : YesNoLesson(kSettings) {}

    List<std::string> contentNoneAnswer; ///< The second child's reply with its gap, by form.

private:
    int questionCount() const override { return wordLists.btnWords.count(); }

    /// The texts, clips and places of the question's form in this turn.
    int formOf(int q) const { return controlRandoms == kKindOfFirstForm ? q : q + questionCount(); }

    void showQuestion(int q) override {
        controlRandoms = randomInt(kFewestKind, kKindOfFirstForm + 1);
        _checkThisThose.push_back(controlRandoms);
        const int s = formOf(q);
        ask({wordLists.contents[s], contentNoneAnswer[s]}, s, TIMEDELAY);
        if (const auto word = get<WordControl>()) {
            word->PlayWord(q);
            word->PosCat(s);
        }
    }

    void closeQuestion() override { tell(&WordControl::removeTween, question()); }

    void playRightAnswer(int q) override {
        const int s = formOf(q);
        steps()
            .wait(config::Delay + TIMEDELAY / 3)
            .then([this, s] {
                flyAnswer(s);
                showResult({wordLists.contents[s], wordLists.contentAnswer[s]});
            })
            .wait(config::CHANGE)
            .then([this] { changeScene(); });
    }

    void revealAnswer(int q) override {
        // The form's own answer, even where two forms open with the same sentence.
        const int s = formOf(q);
        steps()
            .wait(TIMEDELAY / 3)
            .then([this, s] {
                flyAnswer(s);
                control->PlayGame({wordLists.contents[s], wordLists.contentAnswer[s]});
            })
            .wait(config::CHANGE * 1.2F)
            .then([this] { changeScene(); });
    }

    /// The board reads the kinds by the place of each right answer among the right answers.
    void showResults(const List<int>& ListEnds) override {
        List<int> kindsOfRightAnswers;
        for (int turn = 0; turn < _checkResult.count(); ++turn) {
            if (_checkResult[turn]) {
                kindsOfRightAnswers.push_back(_checkThisThose[turn]);
            }
        }
        handTo<SceneEndsMovers01_03>(ListEnds, wordLists.contents, wordLists.contentAnswer, kindsOfRightAnswers);
    }

    int controlRandoms = kKindOfFirstForm; ///< The kind drawn for this turn.
    List<int> _checkThisThose;             ///< The kind of every turn, in turn order.
};

ENGINE_COMPONENT(Movers01_03, "Movers01_03");

} // namespace lessons::movers0103
