/*
 * Makes a labelled balloon for each word and lets the `BalloonFly` on the same node move them.
 * `onStart` has to run first, since it provides that component, which `PlayGameBall` and
 * `StopBall` then use without a check.
 */
#include "templates/yesno/gameBall.h"

#include "core/events/EventCheck.h"
#include "core/events/ZQKEvent.h"
#include "effects/balls/BalloonFly.h"

namespace lessons {
namespace {
constexpr float kBalloonScale = 0.7F;
} // namespace

ENGINE_COMPONENT(gameBall, "gameBall");

void gameBall::describe(Schema& schema) {
    WordButtons::describe(schema);
    schema.optional("isFly", &gameBall::isFly);
    schema.optional("sizeBall", &gameBall::sizeBall);
    schema.optional("with", &gameBall::with);
    schema.optional("xwith", &gameBall::xwith);
}

void gameBall::onStart() {
    makeButtons(kBalloonScale);
    for (const Ref<Node>& balloon : ballSaves) {
        balloon->child(0).get<Label>()->setText(balloon->name());
    }
    auto& field = node().getOrAdd<BalloonFly>();
    field.Balloons = ballSaves;
    field.noneFlay = isFly;
}

void gameBall::PlayGameBall(int stt) {
    for (int word = 0; word < ballSaves.count(); ++word) {
        ballSaves[word]->show();
        if (isFly) {
            // Puts the balloons back in a column for each round: `with` 300 and `sizeBall` 100
            // give heights of 300, 200 and 100.
            ballSaves[word]->setLocalPosition({xwith, with - sizeBall * static_cast<float>(word), 0});
        }
    }
    // `stt` must be a valid index in both `words` and `ballSaves`.
    EventCheck::CurrentName = lowerCase(words[stt]);
    get<BalloonFly>()->flyAll();
    ballCurrent = ballSaves[stt];
    ZQKEvent::Gamelock = true;
}

void gameBall::StopBall() {
    get<BalloonFly>()->StopFly();
}

} // namespace lessons
