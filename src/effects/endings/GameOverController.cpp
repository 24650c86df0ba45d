/*
 * Plays the end panel as overlapping tweens, all set up by onStart at once and kept in step by
 * delays rather than by waiting for one another. The seconds of the frame's growth are also the
 * delay before the middle star, and the side stars wait for that plus the middle star's own
 * seconds. The exception is the mascot, whose jump is called by the end of the middle star's
 * tween. Changing timeZoomIn_Khung therefore shifts the stars and the mascot, but not the plate,
 * title or rays.
 */
#include "effects/endings/GameOverController.h"

#include "effects/scenery/sceneControls.h"
#include "engine/animation/Skeleton.h"

namespace lessons {

ENGINE_COMPONENT(GameOverController, "GameOverController");

void GameOverController::describe(Schema& schema) {
    using Self = GameOverController;
    schema.optional("SelectFish", &Self::SelectFish);
    schema.optional("FISH", &Self::FISH);
    schema.optional("arrTrung", &Self::arrTrung);
    schema.required("Khung", &Self::Khung);
    schema.optional("effKhung", &Self::effKhung).choices(kEaseNames);
    schema.optional("timeZoomIn_Khung", &Self::timeZoomIn_Khung);
    schema.required("textComplete", &Self::textComplete);
    schema.optional("timeZoomIn_TextComplete", &Self::timeZoomIn_TextComplete);
    schema.optional("effTextComplete", &Self::effTextComplete).choices(kEaseNames);
    schema.required("VongTronXoay", &Self::VongTronXoay);
    schema.required("SaoGiua", &Self::SaoGiua);
    schema.required("SaoTrai", &Self::SaoTrai);
    schema.required("SaoPhai", &Self::SaoPhai);
    schema.optional("effSao", &Self::effSao).choices(kEaseNames);
    schema.required("Lulo", &Self::Lulo);
    schema.optional("effLulo", &Self::effLulo).choices(kEaseNames);
    schema.required("Dia", &Self::Dia);
    schema.operation("RePlayGame", &Self::RePlayGame);
}

void GameOverController::RePlayGame() {
    restartActiveScene();
}

void GameOverController::onStart() {
    showCatch();
    popFrame();
    popPlate();
    showTitleAndRays();
    popStars();
}

void GameOverController::showCatch() {
    // The order must match stateFish, since its numbers index this list and, without a fish,
    // arrTrung.
    static const List<std::string> kSwims{"cado", "cagrey", "cavang"};
    const int chosen = static_cast<int>(SelectFish);
    // The number may lie outside the list; 7, for example, is replaced by 2 before either lookup.
    const int fish = kSwims.hasIndex(chosen) ? chosen : static_cast<int>(stateFish::Yellow);
    if (FISH) {
        FISH->get<Skeleton>()->play(kSwims[fish]);
    } else {
        Dia->picture = arrTrung[fish];
    }
}

void GameOverController::popFrame() {
    constexpr float kOvershoot = 1.2F;
    constexpr float kSettleSeconds = 0.2F;
    tween::scale(Khung, kOvershoot, timeZoomIn_Khung).ease(effKhung);
    // Both tweens are created now, and the delay holds this one back until the growth is over.
    // With the default of 1 second, the frame reaches 1.2 at 1 second and is back at 1 by 1.2
    // seconds.
    tween::scale(Khung, 1, kSettleSeconds).ease(effKhung).after(timeZoomIn_Khung);
}

void GameOverController::popPlate() {
    constexpr float kOvershoot = 1.35F;
    constexpr float kStart = 0.5F;
    constexpr float kGrowSeconds = 0.6F;
    constexpr float kSettleSeconds = 0.3F;
    tween::scale(Dia->node(), kOvershoot, kGrowSeconds).ease(effSao).after(kStart);
    // Starts at 0.5 + 0.6 = 1.1 seconds, just as the growth ends, and is done at 1.4.
    tween::scale(Dia->node(), 1, kSettleSeconds).ease(Ease::OutBounce).after(kStart + kGrowSeconds);
}

void GameOverController::showTitleAndRays() {
    constexpr float kTitleStart = 0.4F;
    constexpr float kRaysStart = 0.2F;
    constexpr Vec3 kRayStep{0, 0, 10};
    constexpr float kRayStepSeconds = 0.1F;
    tween::scale(textComplete, 1, timeZoomIn_TextComplete).ease(effTextComplete).after(kTitleStart);
    // Each step adds 10 to the angle in 0.1 seconds. Being incremental, it goes on from where the
    // last step ended; otherwise the rays would snap back each time.
    tween::turnBy(VongTronXoay, kRayStep, kRayStepSeconds).after(kRaysStart).incremental().forever();
}

void GameOverController::popStars() {
    constexpr float kMiddleSeconds = 0.35F;
    constexpr float kSideSeconds = 0.3F;
    constexpr Vec2 kFan{130, 126};
    tween::scale(SaoGiua, 1, kMiddleSeconds).ease(effSao).after(timeZoomIn_Khung).then(this, [this] { jumpIn(); });

    // Can be read this early because only the middle star's scale is tweened here, not its place.
    const Vec2 middle = SaoGiua->localPosition().xy();
    const float start = timeZoomIn_Khung + kMiddleSeconds;
    // The side mirrors x alone: round a middle star at (0, 0), the left one goes to (-130, 126)
    // and the right one to (130, 126).
    for (const auto& [star, side] : {std::pair(SaoTrai, -1.0F), std::pair(SaoPhai, 1.0F)}) {
        tween::scale(star, 1, kSideSeconds).ease(effSao).after(start);
        tween::moveLocal(star, middle + kFan * Vec2{side, 1}, kSideSeconds).ease(effSao).after(start);
    }
}

void GameOverController::jumpIn() {
    constexpr Vec2 kJump{-251, 149};
    constexpr float kJumpSeconds = 0.45F;
    Lulo->show();
    // The target is relative to where the mascot stands at this moment, so moving it in the scene
    // moves the landing place too.
    tween::moveLocal(Lulo, Lulo->localPosition().xy() + kJump, kJumpSeconds).ease(effLulo);
}

} // namespace lessons
