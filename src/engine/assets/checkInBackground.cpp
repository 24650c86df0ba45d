/*
 * Polls a trial decode once a frame, begun only for a picture with a known size, and then hands
 * the outcome to the picture's data.
 */
#include "engine/assets/checkInBackground.h"

#include "engine/assets/PictureData.h"

namespace engine {

Routine checkInBackground(Picture picture) {
    PictureData& data = *picture.data();
    std::optional<Decoding> trial;
    if (data.size().width > 0) {
        trial.emplace(data.startTrial());
    }
    do {
        co_await nextFrame();
    } while (trial && !trial->isDone());
    if (trial) {
        data.finish(*trial);
    }
}

} // namespace engine
