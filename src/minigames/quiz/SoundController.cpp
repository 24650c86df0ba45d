/*
 * Names the sound component's channels and clips to the schema, and plays or silences sounds
 * through them. Other code reaches it through SoundController::I, as SoundExt does here.
 */
#include "minigames/quiz/SoundController.h"

namespace lessons {

ENGINE_COMPONENT(SoundController, "SoundController");

void SoundInfo::describe(Schema& schema) {
    schema.optional("Audio", &SoundInfo::Audio);
    schema.optional("Volume", &SoundInfo::Volume);
}

void SoundController::describe(Schema& schema) {
    schema.rank(Rank::Service);
    // The channels are required because the code below uses them without a check; the effect clips
    // may be left out.
    schema.required("MusicSoundBg", &SoundController::MusicSoundBg);
    schema.required("FxSound", &SoundController::FxSound);
    schema.required("OtherSound", &SoundController::OtherSound);
    schema.optional("True", &SoundController::True);
    schema.optional("False", &SoundController::False);
    schema.optional("Fireworks", &SoundController::Fireworks);
    schema.optional("Twinkle", &SoundController::Twinkle);
}

void SoundController::PlaySound(Sound clip, float volume) {
    FxSound->playOneShot(std::move(clip), volume);
}

void SoundController::stopAll() {
    for (const Ref<AudioChannel>& channel : {MusicSoundBg, FxSound, OtherSound}) {
        channel->stop();
        // Dropping the clip as well leaves the channel holding no sound of the game that ended.
        channel->clip = {};
    }
}

void SoundExt::PlaySound(const SoundInfo& info) {
    SoundController::I->PlaySound(info.Audio, info.Volume);
}

} // namespace lessons
