/*
 * Plays the win board as a set of overlapping tweens, all started from `onStart` and kept in step
 * by delays alone. The frame and the plate are shrunk to nothing in `onCreate`, and the plate gets
 * its prize before it grows. `Win` picks the prize and is read once, so it has to be set before
 * the board starts.
 */
#include "templates/questions/End.h"

#include "core/Brige.h"
#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "effects/characters/Figures.h"

namespace lessons {
namespace {

constexpr int kFishCount = 3;

constexpr float kFrameOvershoot = 1.2F;
constexpr float kFrameSettleSeconds = 0.2F;
constexpr float kCaptionDelay = 0.4F;

constexpr float kPlateDelay = 0.5F;
constexpr float kPlateOvershoot = 1.35F;
constexpr float kPlateGrowSeconds = 0.6F;
constexpr float kPlateSettleSeconds = 0.3F;

constexpr float kRingDelay = 0.2F;
// A step of 10 every 0.1 seconds makes 100 a second, without end.
constexpr Vec3 kRingStep{0, 0, 10};
constexpr float kRingStepSeconds = 0.1F;

constexpr float kMiddleStarSeconds = 0.35F;
constexpr float kSideStarSeconds = 0.3F;
// Offsets from the middle star, mirrored in x.
constexpr Vec3 kLeftStarOffset{-130, 126};
constexpr Vec3 kRightStarOffset{130, 126};
constexpr Vec3 kMascotFlight{-251, 149};
constexpr float kMascotSeconds = 0.45F;

} // namespace

ENGINE_COMPONENT(End, "End");

void End::describe(Schema& schema) {
    schema.optional("FISH", &End::FISH);
    schema.optional("arrTrung", &End::arrTrung);
    schema.required("Khung", &End::Khung);
    schema.optional("effKhung", &End::effKhung).choices(kEaseNames);
    schema.optional("timeZoomIn_Khung", &End::timeZoomIn_Khung);
    schema.required("textComplete", &End::textComplete);
    schema.optional("timeZoomIn_TextComplete", &End::timeZoomIn_TextComplete);
    schema.optional("effTextComplete", &End::effTextComplete).choices(kEaseNames);
    schema.required("VongTronXoay", &End::VongTronXoay);
    schema.required("SaoGiua", &End::SaoGiua);
    schema.required("SaoTrai", &End::SaoTrai);
    schema.required("SaoPhai", &End::SaoPhai);
    schema.optional("effSao", &End::effSao).choices(kEaseNames);
    schema.required("Lulo", &End::Lulo);
    schema.optional("effLulo", &End::effLulo).choices(kEaseNames);
    schema.required("Dia", &End::Dia);
    schema.optional("Win", &End::Win);
}

void End::onCreate() {
    Khung->setLocalScale(0);
    Dia->setLocalScale(0);
}

void End::onStart() {
    showPrize();
    growFrame();
    growStars();
    // Only a board that also carries a `Brige` plays the win sound and tells the host, the sound
    // one `config::CHANGE` earlier.
    if (get<Brige>()) {
        after(2 * config::CHANGE, [] { dispatch(LearnEvent::SOUNDEFFECT, "win"); });
        tellHost(*this, 3 * config::CHANGE);
    }
}

void End::showPrize() {
    // `Win` indexes the eggs or the three fish names, so it must lie within 0 to 2. A list of fish
    // that isn't empty needs at least three entries.
    if (FISH.empty()) {
        Dia->get<Image>()->picture = arrTrung[Win];
    } else {
        for (int fish = 0; fish < kFishCount; ++fish) {
            FISH[fish]->get<CallBone>()->Play(_fishtype[Win]);
        }
    }
    // The plate starts at 0.5 seconds, peaks at 1.35 times its size at 1.1 and is back to full
    // size at 1.4.
    tween::scale(Dia, kPlateOvershoot, kPlateGrowSeconds).after(kPlateDelay).ease(effSao).then(this, [this] {
        tween::scale(Dia, 1, kPlateSettleSeconds).ease(Ease::OutBounce);
    });
}

void End::growFrame() {
    tween::scale(Khung, kFrameOvershoot, timeZoomIn_Khung).ease(effKhung).then(this, [this] {
        tween::scale(Khung, 1, kFrameSettleSeconds).ease(effKhung);
    });
    tween::turnBy(VongTronXoay, kRingStep, kRingStepSeconds).after(kRingDelay).incremental().forever();
    tween::scale(textComplete, 1, timeZoomIn_TextComplete).after(kCaptionDelay).ease(effTextComplete);
}

void End::growStars() {
    // The stars wait for the frame's first growth. With `timeZoomIn_Khung` at 1, the middle star
    // grows from 1 to 1.35 seconds; then the side stars take until 1.65 and the mascot until 1.8.
    tween::scale(SaoGiua, 1, kMiddleStarSeconds).after(timeZoomIn_Khung).ease(effSao).then(this, [this] {
        Lulo->show();
        // The flight is relative, so the mascot's authored place decides where it lands.
        tween::moveLocal(Lulo, kMascotFlight, kMascotSeconds).relative().ease(effLulo);
    });
    const float delay = timeZoomIn_Khung + kMiddleStarSeconds;
    for (const auto& [star, offset] : {std::pair(SaoTrai, kLeftStarOffset), std::pair(SaoPhai, kRightStarOffset)}) {
        tween::scale(star, 1, kSideStarSeconds).after(delay).ease(effSao);
        tween::moveLocal(star, SaoGiua->localPosition() + offset, kSideStarSeconds).after(delay).ease(effSao);
    }
}

} // namespace lessons
