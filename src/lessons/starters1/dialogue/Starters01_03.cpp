#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "templates/dialogue/DialogueLesson.h"

namespace lessons::starters0103 {

/// The dialogue of the pen: Tolmo hands Bazu a pen, which Bazu holds from then on, and at the end both wave goodbye
/// while the scene plays. The clock stops at a line's first right pop, a wrong pop costs 2.5 s, and the replay shows
/// every second line.
class Starters01_03 final : public DialogueLesson {
public:
    static void describe(Schema& schema) {
        DialogueLesson::describe(schema);
        schema.required("checkMoves", &Starters01_03::checkMoves);
        schema.required("Obscenes", &Starters01_03::Obscenes);
    }

    Starters01_03()
        : DialogueLesson({.titleClip = 0,
                          .bazuSpeaksOnLeft = false,
                          .hidesBubbles = false,
                          .betweenDrifts = 6,
                          .afterWrongPop = config::CHANGE}) {}

    List<bool> checkMoves; ///< For each line: it brings a move before its speaking.
    Ref<Node> Obscenes;    ///< With the states "one" and "Normal".

private:
    static constexpr int kLongLine = 4; ///< The line before the pen, which is left to sink in longer.
    static constexpr int kPenLine = 5;  ///< Tolmo hands the pen over, and Bazu holds it from the next line on.
    static constexpr int kByeLine = 9;
    static constexpr float kLongLineExtra = 3;
    static constexpr float kAfterMove = config::CHANGE + 1;
    static constexpr float kDriftAfterPop = 1;

    void onStart() override {
        DialogueLesson::onStart();
        _scenesAnim = Obscenes->get<Animator>();
        EventManager::StartListening(this, ZQKEvent::CLOSEINTRO, &Starters01_03::closeIntro);
    }

    /// The instructions have no hold on the lesson.
    void closeIntro() {}

    void goToGame() override {
        DialogueLesson::goToGame();
        _scenesAnim->play("one");
    }

    void actSpokenLine() override { moveAction(); }

    /// The characters' move at a marked line, and then the speaking. The speaking reads the line counter when it comes.
    void moveAction() {
        _bazuAnim->reset();
        _TolmoAnim->reset();
        if (!checkMoves[_count]) {
            speakWhenGameNone();
            return;
        }
        if (_count == kPenLine) {
            pose("move", "handPen");
        } else if (_count == kByeLine) {
            pose("bye", "byebye");
            later(config::CHANGE, [this] { babyComBack(); });
        }
        later(kAfterMove, [this] { speakWhenGameNone(); });
    }

    void babyComBack() { _scenesAnim->play("Normal"); }

    void poseSpeaking(bool checkSpeak) override {
        const bool holdsPen = _count >= kPenLine;
        if (checkSpeak) {
            pose(holdsPen ? "PenSpeak" : "Speak", "Normal");
        } else {
            pose(holdsPen ? "PenNormal" : "Normal", "speak");
        }
    }

    void backToNormal() override { pose(_count > kPenLine ? "PenNormal" : "Normal", "Normal"); }

    void YesBallBoom() override {
        cancelPerform("runBall");
        DialogueLesson::YesBallBoom();
    }

    void resumeAfterPop() override { performAfter("runBall", kDriftAfterPop); }

    void endBalloonLine() override {
        moveAction();
        later(_count == kLongLine ? config::CHANGE + kLongLineExtra : config::CHANGE, [this] { changeGo(); });
    }

    void actReplayedLine() override {
        _scenesAnim->play("one");
        moveAction();
        later(config::CHANGE * 1.5F, [this] { NextAction(); });
    }

    /// The replay skips a line each time.
    void NextAction() override {
        ++_count;
        DialogueLesson::NextAction();
    }

    Ref<Animator> _scenesAnim;
};

ENGINE_COMPONENT(Starters01_03, "Starters01_03");

} // namespace lessons::starters0103
