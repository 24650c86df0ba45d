/*
 * Brings in the prizes of a win panel on timers, and holds two small effects that run at start.
 * win hides its prizes, pauses, and then Begin starts a separate timeline for each kind, so stars
 * and eggs arrive side by side. flyIn serves both kinds and takes the announcement as a function.
 */
#include "effects/endings/sprite.h"

#include "core/Brige.h"
#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "core/nodeLists.h"
#include "engine/animation/Particles.h"

namespace lessons::sprite {
namespace {

constexpr float kPauseSeconds = 2;

void announceStar(Node& star) {
    dispatch(LearnEvent::SOUNDEFFECT, "star");
    if (const auto sparks = star.get<Particles>()) {
        sparks->play();
    }
}

// The egg goes unused, but the parameter is needed for the function to fit flyIn's pointer type.
void announceEgg(Node& /*egg*/) {
    dispatch(LearnEvent::SOUNDEFFECT, "black");
}

} // namespace

ENGINE_COMPONENT(win, "sprite.win");
ENGINE_COMPONENT(GameOver, "sprite.GameOver");
ENGINE_COMPONENT(Cricle, "sprite.Cricle");

void win::describe(Schema& schema) {
    schema.optional("stars", &win::stars);
    schema.optional("eggs", &win::eggs);
    schema.required("replay", &win::replay);
}

void win::onStart() {
    hideAll(stars);
    hideAll(eggs);
    after(kPauseSeconds, [this] { Begin(); });
}

void win::Begin() {
    flyIn(stars, announceStar);
    flyIn(eggs, announceEgg);
    if (const auto bridge = get<Brige>()) {
        // Timed from Begin, whatever the number of prizes. Without a Brige neither the button nor
        // the call comes.
        after(config::CHANGE + config::Delay, [this, bridge] {
            replay->show();
            bridge->Call();
        });
    }
}

void win::flyIn(const List<Ref<Node>>& prizes, void (*announce)(Node& prize)) {
    static constexpr Vec3 kAboveStage{0, 4, 0};
    Steps timeline = steps();
    for (const Ref<Node>& prize : prizes) {
        timeline.then([prize, announce] {
            prize->show();
            // from() makes the given spot the start, so the prize ends at the place it was
            // authored in.
            tween::move(prize, kAboveStage, config::MOVE).from();
            announce(*prize);
        });
        timeline.wait(kPauseSeconds);
    }
}

void GameOver::onStart() {
    dispatch(LearnEvent::SOUNDEFFECT, "black");
}

void Cricle::onStart() {
    tween::turnBy(node(), {0, 0, -360}, config::CRICLE).ease(Ease::OutQuad).incremental().forever();
}

} // namespace lessons::sprite
