/*
 * Turns requests to play into voices handed to the mixer, and steers them afterwards by writing
 * their `state`. Each voice is made in `start`, which refuses when the channel is disabled or
 * invisible, or when the clip does not decode. `voices_` holds the clip's voice and the one-shots
 * alike, while `clipVoice_` marks the one that `play` replaces. Ended voices stay listed until the
 * next `start` or `stop`, so the methods that read the list check the state first.
 */
#include "engine/audio/AudioChannel.h"

#include "engine/audio/ClipVoice.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <ranges>

namespace engine {

namespace {

bool isUnderWay(const std::shared_ptr<ClipVoice>& voice) {
    return voice && (voice->state == Voice::State::Playing || voice->state == Voice::State::Paused);
}

} // namespace

ENGINE_COMPONENT(AudioChannel, "AudioChannel");

void AudioChannel::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("clip", &AudioChannel::clip);
    schema.optional("volume", &AudioChannel::volume);
    schema.optional("loop", &AudioChannel::loop);
    schema.optional("muted", &AudioChannel::muted);
    schema.optional("playOnShow", &AudioChannel::playOnShow);
    schema.operation("play", &AudioChannel::play);
    schema.operation("stop", &AudioChannel::stop);
    schema.operation("pause", &AudioChannel::pause);
    schema.operation("resume", &AudioChannel::resume);
}

void AudioChannel::play() {
    // A clip that another cuts off before it could be made out is as good as unheard: that is worth a line of its own.
    // A stop, as when the scene is left, cuts nothing, and nor does a clip that starts over.
    const bool cuts = isUnderWay(clipVoice_) && clipVoice_->hasBarelyBegun() && canPlay() && clip.decodes() &&
                      clip.name() != clipVoice_->clip().name();
    // Traced before the old voice is stopped, while it still counts as under way.
    if (cuts) {
        trace("cut", concat(clipVoice_->clip().name(), " (channel ", node().name(), " by ", clip.name(), ")"));
    }
    // This happens even if `start` then refuses: the old clip is silenced and `clipVoice_` becomes
    // null.
    if (clipVoice_) {
        clipVoice_->state = Voice::State::Stopped;
    }
    clipVoice_ = start(clip, 1, true);
}

void AudioChannel::playClip(Sound sound) {
    clip = std::move(sound);
    play();
}

// The voice is not kept in `clipVoice_`, so a later `play` does not cut it, but `stop` and `pause`
// reach it through `voices_`.
void AudioChannel::playOneShot(Sound sound, float volumeScale) {
    start(sound, volumeScale, false);
}

std::shared_ptr<ClipVoice> AudioChannel::start(const Sound& sound, float volumeScale, bool mayLoop) {
    if (!canPlay() || !sound.decodes()) {
        return nullptr;
    }
    // Swept here so that finished one-shots do not pile up in a channel that is never stopped.
    std::erase_if(voices_, [](const auto& voice) { return !isUnderWay(voice); });
    auto voice = std::make_shared<ClipVoice>(*this, sound, volumeScale, mayLoop);
    voices_.push_back(voice);
    mixer().add(voice);
    trace("sound", sound.name());
    return voice;
}

bool AudioChannel::canPlay() const {
    return isEnabled() && node().isVisible();
}

void AudioChannel::stop() {
    // Marked before the list is cleared: the mixer was given these voices too, and dropping the
    // pointers would leave their state as it was.
    for (const auto& voice : voices_) {
        voice->state = Voice::State::Stopped;
    }
    voices_.clear();
    clipVoice_ = nullptr;
}

void AudioChannel::pause() {
    setPaused(true);
}

void AudioChannel::resume() {
    setPaused(false);
}

void AudioChannel::setPaused(bool paused) {
    for (const auto& voice : voices_) {
        // Without this test, resuming would set an ended voice back to playing.
        if (isUnderWay(voice)) {
            voice->state = paused ? Voice::State::Paused : Voice::State::Playing;
        }
    }
}

bool AudioChannel::isPlaying() const {
    return std::ranges::any_of(voices_, [](const auto& voice) { return voice->state == Voice::State::Playing; });
}

std::string AudioChannel::playingName() const {
    // New voices are appended, so the search runs from the back.
    const auto sounding = std::ranges::find_if(voices_ | std::views::reverse,
                                               [](const auto& voice) { return voice->state == Voice::State::Playing; });
    return sounding == voices_.rend() ? std::string() : (*sounding)->clip().name();
}

float AudioChannel::secondsPlayed() const {
    return isUnderWay(clipVoice_) ? clipVoice_->secondsPlayed() : 0;
}

void AudioChannel::onShow() {
    if (playOnShow && !isUnderWay(clipVoice_)) {
        play();
    }
}

void AudioChannel::onHide() {
    stop();
}

} // namespace engine
