/*
 * Binds the tile to the player of its display and plays `folder` + `subvideo` there, from the
 * server when videos are online and otherwise from storage. `Begin` must run before `callAgain`,
 * because only `Begin` takes the player.
 */
#include "vocabulary/tiles/videoAutoRun.h"

#include "core/config.h"

namespace lessons {

ENGINE_COMPONENT(videoAutoRun, "videoAutoRun");
ENGINE_COMPONENT(videoAutoRun, "com.common.videoControl.vocabs.videoAutoRun");

void videoAutoRun::describe(Schema& schema) {
    schema.optional("subvideo", &videoAutoRun::subvideo);
    schema.optional("folder", &videoAutoRun::folder);
    schema.operation("Begin", &videoAutoRun::Begin);
    schema.operation("callAgain", &videoAutoRun::callAgain);
}

void videoAutoRun::onStart() {
    // A tile that its card has just begun would fetch its clip twice.
    if (!player) {
        Begin();
    }
}

void videoAutoRun::Begin() {
    useDisplayedPlayer();
    run(callAgain());
}

Routine videoAutoRun::callAgain() {
    co_await playFromAnywhere(folder + subvideo, true);
}

// Only builds the address and plays nothing. With `subvideo` "/PreMini/U01/1.mp4",
// "video/PreMini/U01/1.mp4" is added to the server's address.
std::string videoAutoRun::PathCall() const {
    return concat(*config::url, folder, subvideo);
}

} // namespace lessons
