/*
 * Makes the balloons, places them and starts the field that moves them. Play() must come first: it
 * fills `ballSaves` and makes sure that the node has the BalloonFly which PlayGameBall() and
 * StopBall() use without a test. PlayGameBall() can then be repeated to deal the same balloons
 * again.
 */
#include "core/widgets/createBall.h"

#include "core/ShuffleArray.h"
#include "core/events/ZQKEvent.h"
#include "effects/balls/BalloonFly.h"

namespace lessons {

namespace {
constexpr float kBalloonScale = 0.7F;
constexpr Vec3 kColumnTop{277, 140};
constexpr Vec3 kUpperRowLeft{-300, 150};
constexpr Vec3 kLowerRowLeft{-300, 100};
constexpr int kUpperRowSlots = 12;
} // namespace

ENGINE_COMPONENT(createBall, "createBall");

void createBall::describe(Schema& schema) {
    WordButtons::describe(schema);
    schema.optional("isFly", &createBall::isFly);
    schema.optional("sizeBall", &createBall::sizeBall);
}

void createBall::Play() {
    makeButtons(kBalloonScale, namesAfterWords_);
    auto& field = node().getOrAdd<BalloonFly>();
    field.Balloons = ballSaves;
    // Set before PlayGameBall(), because flyAll() is called there for balloons that stand still
    // too.
    if (standsStill()) {
        field.noneFlay = true;
    }
    PlayGameBall();
}

void createBall::PlayGameBall() {
    const List<int> slots = ShuffleArray::createList(ballSaves.count());
    for (int word = 0; word < ballSaves.count(); ++word) {
        ballSaves[word]->show();
        // Flying balloons get no position here.
        if (standsStill()) {
            ballSaves[word]->setLocalPosition(placeOf(word, slots[word]));
        }
    }
    get<BalloonFly>()->flyAll();
    ZQKEvent::Gamelock = true;
}

void createBall::StopBall() {
    get<BalloonFly>()->StopFly();
}

void createBall::showcontent() {
    for (const Ref<Node>& balloon : ballSaves) {
        balloon->child(0).show();
    }
}

// At the default spacing of 70, word 2 of a column stands at (277, 0). With two rows, slot 11 ends
// the upper row at (470, 150) and slot 12 starts the lower one at (-300, 100).
Vec3 createBall::placeOf(int word, int slot) const {
    const Vec3 right{sizeBall, 0};
    const Vec3 down{0, -sizeBall};
    if (isFly == Column) {
        return kColumnTop + down * word;
    }
    if (isFly == OneRow) {
        return kLowerRowLeft + right * slot;
    }
    return slot < kUpperRowSlots ? kUpperRowLeft + right * slot : kLowerRowLeft + right * (slot - kUpperRowSlots);
}

} // namespace lessons
