#include "core/events/ZQKEvent.h"
#include "templates/dialogue/DialogueLesson.h"

namespace lessons::starters0102 {

/// The dialogue at the pool: only Bazu talks, the bubble telling who is meant, and at one line a girl swims in. The
/// balloons drift only while they may be popped, and the clock runs only while the child pops them.
class Starters01_02 final : public DialogueLesson {
public:
    static void describe(Schema& schema) {
        DialogueLesson::describe(schema);
        schema.required("Obgirl", &Starters01_02::Obgirl);
        schema.required("scenes", &Starters01_02::scenes);
        schema.optional("action", &Starters01_02::action);
    }

    Starters01_02()
        : DialogueLesson({.beforeTitle = config::MOVE,
                          .betweenTitleWords = config::Delay,
                          .titleClip = 2,
                          .afterTitle = 2 * config::CHANGE,
                          .curtainOpening = 1}) {}

    Ref<Node> Obgirl; ///< With the state "girlSwim".
    Ref<Node> scenes; ///< The pool, with the state "swim".
    int action = 0;   ///< The line at which the girl swims in and the two act.

private:
    void onStart() override {
        DialogueLesson::onStart();
        Obgirl->hide();
    }

    void goToGame() override {
        DialogueLesson::goToGame();
        later(config::CHANGE * 0.5F, [this] { scenes->get<Animator>()->play("swim"); });
    }

    void stepGame() override {
        DialogueLesson::stepGame();
        clockControl->PauseTime();
    }

    void poseSpeaking(bool /*checkSpeak*/) override { pose("speak", "normal"); }

    void backToNormal() override { pose(_count == action ? "PirkHand" : "normal", "normal"); }

    void drift() override {
        if (ZQKEvent::Gamelock) {
            DialogueLesson::drift();
        }
    }

    void resumeAfterPop() override { clockContinue(); }

    void endBalloonLine() override {
        DialogueLesson::endBalloonLine();
        actAtTheGirlsLine(config::CHANGE);
    }

    void endDialogue() override {
        Obgirl->hide();
        _icomplete = false;
        DialogueLesson::endDialogue();
    }

    void actReplayedLine() override {
        later(config::CHANGE / 3, [this] { speakWhenGameNone(); });
        actAtTheGirlsLine(config::CHANGE * 0.5F);
        later(config::CHANGE * 1.5F, [this] { NextAction(); });
    }

    /// At the line of the action, in a while; and at once after it.
    void actAtTheGirlsLine(float wait) {
        if (_count == action) {
            later(wait, [this] { ShowPersonAction(); });
        } else if (_count == action + 1) {
            _bazuAnim->play("PirkHand");
        }
    }

    void ShowPersonAction() {
        pose("PirkHand", "move");
        Obgirl->show();
        if (_icomplete) {
            Obgirl->get<Animator>()->restart("girlSwim");
        }
    }

    bool _icomplete = true; ///< Until the first pass ends, the girl swims when she comes.
};

ENGINE_COMPONENT(Starters01_02, "Starters01_02");

} // namespace lessons::starters0102
