/*
 * Turns an entry of the character's lists into a whole path in `subvideo`, which `Begin` then
 * plays from the server, the package or storage.
 */
#include "vocabulary/video/StartIntro.h"

#include "core/ShuffleArray.h"

namespace lessons {

ENGINE_COMPONENT(StartIntro, "StartIntro");
ENGINE_COMPONENT(StartIntro, "com.common.videoControl.games.StartIntro");

void StartIntro::describe(Schema& schema) {
    TalkingCharacter::describe(schema);
    schema.optional("isCallServer", &StartIntro::isCallServer);
    schema.optional("isNoAutoRandom", &StartIntro::isNoAutoRandom);
    schema.operation("Begin", &StartIntro::Begin);
    schema.operation("OpenVideo", &StartIntro::OpenVideo);
}

void StartIntro::onCreate() {
    TalkingCharacter::onCreate();
    // The authored prefix must be saved before `select` overwrites `subvideo`; otherwise each
    // selection would be appended to the one before.
    _subUrl = subvideo;
    // Needs at least one entry in `paths`, whichever way the first clip is chosen.
    select(paths[isNoAutoRandom ? 0 : ShuffleArray::createList(paths.count())[0]]);
}

Routine StartIntro::Begin() {
    co_await playFromAnywhere(subvideo, isCallServer);
}

void StartIntro::OpenVideo() {
    playSelected();
    Open();
}

} // namespace lessons
