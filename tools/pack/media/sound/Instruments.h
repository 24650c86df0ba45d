#pragma once

#include "pack/data/Value.h"
#include "pack/media/sound/Audio.h"

namespace pack {

/// A pitch, or the middle of a band of noise, that slides evenly through the octaves.
struct Glide {
    double fromHertz = 0;
    double toHertz = 0;
};

/// A rise over `attack`, then a fall to silence at `seconds`.
struct Envelope {
    double seconds = 0;
    double attack = 0;
};

/// A note held for `seconds`; a struck instrument rings on after that.
Audio playNote(const Value& instrument, double hertz, double seconds);

Audio playSweep(Glide glide, Envelope envelope);
Audio playNoise(Glide band, Envelope envelope, unsigned seed);

} // namespace pack
