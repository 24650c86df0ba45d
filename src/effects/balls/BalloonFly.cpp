/*
 * Moves a group of balloons in two ways. `flyAll` starts an endless chain of flights, in which the
 * end of each leg starts the next; `view` instead parks them all and brings a few back to places
 * saved at the start.
 */
#include "effects/balls/BalloonFly.h"

#include "core/ShuffleArray.h"
#include "core/config.h"
#include "core/nodeLists.h"
#include "effects/balls/Ball.h"

namespace lessons {

namespace {
constexpr Vec3 kSkyTopLeft{-500, 200};
constexpr int kSkyWidth = 800;
constexpr int kSkyHeight = 500;
constexpr float kShortestLegSeconds = 2.5F;
constexpr int kLegLengths = 4; ///< Each a second longer than the last.

Vec3 randomPointOfSky() {
    const int right = randomInt(0, kSkyWidth);
    const int down = randomInt(0, kSkyHeight);
    // Counts right and down from the top left corner: 300 and 100 give (-200, 100).
    return kSkyTopLeft + Vec3(right, -down);
}
} // namespace

ENGINE_COMPONENT(BalloonFly, "BalloonFly");

void BalloonFly::describe(Schema& schema) {
    schema.optional("Balloons", &BalloonFly::Balloons);
    schema.optional("noneFlay", &BalloonFly::noneFlay);
    schema.optional("NumberView", &BalloonFly::NumberView);
}

void BalloonFly::onStart() {
    for (int i = 0; i < NumberView && i < Balloons.count(); ++i) {
        // Saved at the start, because `view` moves these same balloons away.
        _oldPos.push_back(Balloons[i]->position());
    }
}

void BalloonFly::flyAll() {
    for (const Ref<Node>& balloon : Balloons) {
        balloon->get<Ball>()->Reset();
        Fly(balloon);
    }
}

void BalloonFly::Fly(Ref<Node> balloon) {
    if (noneFlay) {
        return;
    }
    const Vec3 target = randomPointOfSky();
    // A draw of 2 makes a leg of 4.5 seconds. The distance plays no part, so a farther point means
    // a faster flight.
    const float seconds = kShortestLegSeconds + randomInt(0, kLegLengths);
    tween::moveRect(balloon, target, seconds).ease(Ease::InSine).then(this, [this, balloon, target] {
        balloon->setLocalPosition(target);
        tween::cancel(balloon);
        Fly(balloon);
    });
}

void BalloonFly::StopFly() {
    if (noneFlay) {
        return;
    }
    for (const Ref<Node>& balloon : Balloons) {
        // A cancelled leg never reaches its `then`, so no further leg begins.
        tween::cancel(balloon);
    }
}

void BalloonFly::clear(bool ischeck) {
    setAllShown(Balloons, ischeck);
}

void BalloonFly::view(const std::string& yes) {
    for (const Ref<Node>& balloon : Balloons) {
        balloon->setPosition(config::PosOut);
    }
    const List<Ref<Node>> choices = getItems(yes);
    for (int i = 0; i < choices.count(); ++i) {
        // Each choice needs a saved place, so `NumberView` must not be smaller than the number of
        // choices.
        choices[i]->setPosition(_oldPos[i]);
        choices[i]->get<Ball>()->Reset();
    }
}

List<Ref<Node>> BalloonFly::getItems(const std::string& wordFilter) const {
    return ShuffleArray::shuffleRect(namedAndTwoOthers(Balloons, wordFilter));
}

} // namespace lessons
