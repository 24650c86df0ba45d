/*
 * Feeds a video's decoded sound to the mixer, keeping each item at its time over all plays. `read`
 * takes items from the reader's front, and `silenceBefore` says how many samples to skip before
 * the item may sound. The cursor counts skipped samples as well as copied ones, so `secondsRead`
 * can serve as a clock.
 */
#include "engine/video/TrackVoice.h"

#include "platform/sound/AudioOutput.h"

#include <algorithm>

namespace engine {

namespace {

using platform::kOutputChannels;
using platform::kOutputSampleRate;

std::size_t samplesIn(double seconds) {
    // Cut to whole moments before the channels are counted, so a position never falls between two
    // channels.
    return static_cast<std::size_t>(seconds * kOutputSampleRate) * kOutputChannels;
}

} // namespace

TrackVoice::TrackVoice(VideoPlayer& player, std::shared_ptr<platform::Codecs> codecs,
                       std::shared_ptr<platform::MediaFile> file)
    : reader(std::move(codecs), std::move(file), platform::Track::Sound, {}), player_(player) {
    state = State::Paused;
}

double TrackVoice::secondsRead() const {
    return static_cast<double>(cursor_) / (kOutputSampleRate * kOutputChannels);
}

float TrackVoice::loudness() const {
    return player_ && !player_->muted ? player_->volume : 0;
}

bool TrackVoice::read(std::span<float> samples) {
    while (!samples.empty()) {
        const auto* item = reader.front(waitsForDecoder);
        // A decoder that is behind stops the cursor too, so no sound is lost. Without an item and
        // not behind, the rest counts as silence.
        if (item == nullptr && reader.isBehind()) {
            break;
        }
        const std::size_t silence = (item != nullptr ? silenceBefore(*item) : std::nullopt).value_or(samples.size());
        std::size_t count = std::min(silence, samples.size());
        if (silence == 0) {
            // Encoders pad the sound; what lies beyond the video's length would put every loop further behind.
            auto left = std::span(item->chunk.samples).subspan(taken_);
            if (duration > 0) {
                const std::size_t end = samplesIn((play_ + 1) * duration);
                // The inner `min` keeps the unsigned difference from wrapping once the cursor is
                // past the end; nothing is left then, and the item is dropped.
                left = left.first(std::min(left.size(), end - std::min(end, cursor_)));
            }
            count = std::min(left.size(), samples.size());
            std::ranges::copy(left.first(count), samples.begin());
            taken_ += count;
            if (count == left.size()) {
                taken_ = 0;
                reader.pop();
            }
        }
        cursor_ += count;
        samples = samples.subspan(count);
    }
    return true;
}

std::optional<std::size_t> TrackVoice::silenceBefore(const platform::TrackReader::Item& item) {
    if (item.play == play_) {
        return 0;
    }
    // Looked at again on each read, so a later play starts to sound if looping is switched on
    // meanwhile.
    if (item.play > 0 && !(player_ && player_->loop)) {
        return std::nullopt;
    }
    const std::size_t start = samplesIn(item.play * duration + std::clamp(item.chunk.seconds, 0.0, duration));
    if (cursor_ < start) {
        return start - cursor_;
    }
    // From here the play's items follow one another without gaps. The cursor moves back to the
    // start if it had run past it.
    play_ = item.play;
    cursor_ = start;
    return 0;
}

} // namespace engine
