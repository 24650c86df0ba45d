#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Plays the clip at full volume in place of the channel's last one. Without a live channel, nothing happens.
inline void playAloud(Ref<AudioChannel> channel, Sound clip) {
    if (channel && channel->isLive()) {
        channel->volume = 1;
        channel->playClip(std::move(clip));
    }
}

} // namespace lessons
