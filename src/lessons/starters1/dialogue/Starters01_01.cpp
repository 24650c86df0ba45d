#include "templates/dialogue/DialogueLesson.h"

namespace lessons {

/// The plain dialogue: the two characters take turns to speak, and act at one line. The clock also runs between lines.
class Starters01_01 final : public DialogueLesson {
public:
    static void describe(Schema& schema) {
        DialogueLesson::describe(schema);
        schema.optional("action", &Starters01_01::action);
    }

    int action = 0; ///< The line after which both act. After a spoken line they do so only in the replay.

private:
    void poseSpeaking(bool checkSpeak) override {
        pose(checkSpeak ? "BazuSpeak" : "BazuNone", checkSpeak ? "tolmoNone" : "tolmoSpeak");
    }

    void backToNormal() override {
        pose("BazuNone", "tolmoNone");
        clockContinue();
    }

    void endBalloonLine() override {
        DialogueLesson::endBalloonLine();
        if (_count == action) {
            later(config::CHANGE, [this] { ShowPersonAction(); });
        }
    }

    void actReplayedLine() override {
        later(config::CHANGE / 3, [this] { speakWhenGameNone(); });
        later(config::CHANGE - config::Delay, [this] {
            if (_count == action) {
                ShowPersonAction();
            }
            NextAction();
        });
    }

    void ShowPersonAction() { pose("BazuAction", "tolmoAction"); }
};

ENGINE_COMPONENT(Starters01_01, "Starters01_01");

} // namespace lessons
