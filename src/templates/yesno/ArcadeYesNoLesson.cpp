/*
 * Extends the base lesson with hearts, balloons and game-over sounds. The heart components are
 * looked up at each wrong answer, so a scene may have either kind, both or none.
 */
#include "templates/yesno/ArcadeYesNoLesson.h"

#include "core/events/ZQKEvent.h"
#include "core/widgets/hearts.h"
#include "core/widgets/sweeps.h"
#include "effects/balls/BalloonFly.h"

namespace lessons {

void ArcadeYesNoLesson::setZQKEvent() {
    YesNoLesson::setZQKEvent();
    hear(ZQKEvent::BOOM, [this] { OnBoom(); });
    hear(ZQKEvent::GAMEOVER, [this] { onGameOver(); });
}

bool ArcadeYesNoLesson::sweeps() const {
    return static_cast<bool>(get<EffectChange>());
}

// The base runs first, and `countFail` as it then stands is passed to the hearts.
void ArcadeYesNoLesson::markWrong() {
    YesNoLesson::markWrong();
    if (const auto hearts = get<ControlHeart>()) {
        hearts->brokenHeart(countFail);
    }
    if (const auto hearts = get<heartDeal>()) {
        hearts->brokenHeart(countFail);
    }
}

// A `ControlHeart` allows a retry whatever the base says; with a `heartDeal` alone, the base
// decides.
bool ArcadeYesNoLesson::mayRetry() const {
    return get<ControlHeart>() || YesNoLesson::mayRetry();
}

void ArcadeYesNoLesson::noneBack() {
    YesNoLesson::noneBack();
    releaseBalloons();
}

void ArcadeYesNoLesson::releaseBalloons() {
    tell(&BalloonFly::flyAll);
}

void ArcadeYesNoLesson::OnBoom() {
    _soundManager->SoundEffect(SoundMain::kBurst);
}

void ArcadeYesNoLesson::onGameOver() {
    _soundManager->SoundEffect(SoundMain::kGameOver);
    _soundManager->turnOffSound();
}

} // namespace lessons
