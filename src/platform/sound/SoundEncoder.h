#pragma once

#include "platform/Bytes.h"

#include <span>

namespace platform {

enum class SoundFormat { Wav, Ogg, Mp3 };

/// Encodes one channel of samples from -1 to 1. Throws `Error`, as for a rate that the format does not allow.
Bytes encodeSound(std::span<const float> samples, int sampleRate, SoundFormat format);

} // namespace platform
