#include "engine/video/TrackVoice.h"

#include "platform/AudioOutput.h"

#include <algorithm>

namespace engine {

using platform::kOutputChannels;
using platform::kOutputSampleRate;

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
        if (item == nullptr && reader.isBehind()) {
            break;
        }
        const std::size_t silence = (item != nullptr ? silenceBefore(*item) : std::nullopt).value_or(samples.size());
        std::size_t count = std::min(silence, samples.size());
        if (silence == 0) {
            const auto left = std::span(item->chunk.samples).subspan(taken_);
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
    if (item.play > 0 && !(player_ && player_->loop)) {
        return std::nullopt;
    }
    const double seconds = item.play * duration + std::clamp(item.chunk.seconds, 0.0, duration);
    const std::size_t start = static_cast<std::size_t>(seconds * kOutputSampleRate) * kOutputChannels;
    if (cursor_ < start) {
        return start - cursor_;
    }
    play_ = item.play;
    cursor_ = start;
    return 0;
}

} // namespace engine
