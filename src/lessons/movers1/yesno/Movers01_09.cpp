/*
 * Shows a yes-or-no statement for each question, then gives the spoken reply and the final board.
 * With a choinRandomYesNo on the node, the statement may be another question's, and the reply word
 * and clip come from that component; without it each question shows its own statement.
 * askStatement and sayReply both read _isCheck, so it must not change between them.
 */
#include "core/Brige.h"
#include "core/feedback/CheckAndPopup.h"
#include "effects/boards/card/frameBoards.h"
#include "templates/yesno/BalloonYesNoLesson.h"
#include "templates/yesno/replyBoards.h"

namespace lessons::movers0109 {
namespace {

constexpr YesNoSettings kSettings{
    .beforeFirstQuestion = {.timeDelays = 0.5F},
    .beforeReplayStart = {config::Delay},
    .beforeInput = {config::CHANGE},
    .beforeFirstRepeat = {.timeDelays = 3},
    .betweenRepeats = {.timeDelays = config::CHANGE},
    .afterWrongAnswer = {.timeDelays = 1},
    .afterSilentGiveUp = {config::CHANGE},
    .beforeNextQuestion = {config::Delay},
    .beforeFinish = {config::Delay},
};

constexpr const char* kGap = "............";

} // namespace

/// Is the statement true of the picture? The child taps "yes" or "no", and after a false statement pops the balloon
/// whose word makes it true.
class Movers01_09 final : public BalloonYesNoLesson {
public:
    Movers01_09() : BalloonYesNoLesson(kSettings, {}) {}

private:
    void askStatement(int q) override {
        const List<std::string>& contents = wordLists.contents;
        int shown = q;
        if (const auto replies = get<choinRandomYesNo>()) {
            shown = chooseStatement(q, contents);
            replies->play(q, _isCheck);
            noteStatement(shown);
        }
        // Only the statement follows shown; the answer stays with q. For q = 2 and shown = 4, the
        // popup gets contents[4] with contentAnswer[2].
        control->PlayGame({contents[shown], kGap, wordLists.contentAnswer[q]});
        noteAsked(contents[shown], q);
    }

    void sayReply(int /*q*/) override {
        if (const auto replies = get<choinRandomYesNo>()) {
            // One index picks both word and clip, so text and sound agree.
            const int reply = _isCheck ? 1 : 0;
            yesNo = replies->words[reply];
            replies->PlaySound(reply);
            note(&wordFinish::clips, replies->soundSave);
        }
    }

    bool hasOwnReplies() const override { return static_cast<bool>(get<choinRandomYesNo>()); }

    void showResults(const List<int>& ListEnds) override {
        // A Brige takes over the ending, and the board is then handed nothing.
        if (const auto bridge = get<Brige>()) {
            after(config::Delay, [bridge] { bridge->Call(); });
            return;
        }
        handTo<StandFinishTVWordfinish>(ListEnds, wordLists.contents, wordLists.fullContentAnswer, rightAnswersNoted());
    }
};

ENGINE_COMPONENT(Movers01_09, "Movers01_09");

} // namespace lessons::movers0109
