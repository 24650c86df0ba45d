/*
 * Slides prizes from off screen to their authored places. onStart notes each place, moves the
 * prize away and schedules beginshow, which starts the slides one second apart and lets each call
 * showEffects when it lands. begin is filled in the order of items and read by the same index.
 */
#include "effects/endings/WinBonus.h"

#include "core/Brige.h"
#include "core/config.h"
#include "engine/animation/Particles.h"

namespace lessons {
namespace {

constexpr int kBurstChild = 0;
constexpr int kPrizeChild = 1;

} // namespace

ENGINE_COMPONENT(WinBonus, "WinBonus");

void WinBonus::describe(Schema& schema) {
    schema.required("items", &WinBonus::items);
    schema.optional("audio", &WinBonus::audio);
    schema.required("clips", &WinBonus::clips);
}

void WinBonus::onStart() {
    constexpr Vec3 kOffScreen{1900, -900, 0};
    for (const Ref<Node>& item : items) {
        Node& prize = item->child(kPrizeChild);
        // Noted before the prize is moved, or its landing place would be lost.
        begin.push_back(prize.localPosition());
        prize.setLocalPosition(kOffScreen);
    }
    after(config::Delay, [this] { beginshow(); });
}

void WinBonus::beginshow() {
    for (int index = 0; index < items.count(); ++index) {
        tween::moveRect(items[index]->child(kPrizeChild), begin[index], config::Delay)
            .after(static_cast<float>(index))
            .then(this, [this, index] { showEffects(items[index]); });
    }
    // With three items the last slide starts at 2 seconds and lands at config::Delay + 2, so a
    // delay of config::Delay + 3 leaves one second after it.
    tellHost(*this, config::Delay + static_cast<float>(items.count()));
}

void WinBonus::showEffects(Ref<Node> item) {
    playSound(clips[0]);
    item->child(kBurstChild).get<Particles>()->play();
}

void WinBonus::playSound(Sound clip) {
    if (audio && audio->isLive()) {
        audio->volume = 1;
        audio->playClip(std::move(clip));
    }
}

} // namespace lessons
