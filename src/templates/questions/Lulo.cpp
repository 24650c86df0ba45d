/*
 * Turns each mood into an index into the scene's `feel` list and plays that animation, doing
 * nothing if the list is too short.
 */
#include "templates/questions/Lulo.h"

#include "core/config.h"

namespace lessons {
namespace {
constexpr int kSpeakingPlays = 3;
}

ENGINE_COMPONENT(Lulo, "Lulo");

void Lulo::describe(Schema& schema) {
    schema.optional("feel", &Lulo::feel);
    schema.optional("isLoopSmile", &Lulo::isLoopSmile);
}

// A looping smile gives way to standing after `config::CHANGE`.
void Lulo::smile() {
    play(kSmiling, isLoopSmile ? Skeleton::kAsAuthored : 1);
    if (isLoopSmile) {
        after(config::CHANGE, [this] { start(); });
    }
}

void Lulo::Speak(const std::string& text) {
    play(kSpeaking, kSpeakingPlays);
    node().child(1).child(0).get<Label>()->setText(text);
}

// With the four default names, `jump` asks for index 4 and nothing plays.
void Lulo::play(Mood mood, int plays) {
    if (feel.hasIndex(mood)) {
        skeleton_->play(feel[mood], plays);
    }
}

} // namespace lessons
