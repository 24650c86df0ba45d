/*
 * Turns the lesson's words into clips and window movements. A derived class decides what
 * selecting, playing and fetching an entry mean; here a selection comes first, then `common` plays
 * it and opens the window. The player's events come back through the two hooks and go on to the
 * lesson, unless `isCallFinish` is set. While the player loops, no end is reported.
 */
#include "vocabulary/video/TalkingCharacter.h"

#include "core/ShuffleArray.h"
#include "core/events/LearnEvent.h"

namespace lessons {

void TalkingCharacter::describe(Schema& schema) {
    schema.optional("subvideo", &TalkingCharacter::subvideo);
    schema.required("paths", &TalkingCharacter::paths);
    schema.optional("pathsmile", &TalkingCharacter::pathsmile);
    schema.optional("pathsads", &TalkingCharacter::pathsads);
    schema.optional("isCallFinish", &TalkingCharacter::isCallFinish);
    schema.optional("tran", &TalkingCharacter::tran);
    schema.optional("isStart", &TalkingCharacter::isStart);
    schema.optional("isBeginLoop", &TalkingCharacter::isBeginLoop);
    schema.optional("movevideo", &TalkingCharacter::movevideo);
    schema.operation("call", &TalkingCharacter::call);
    schema.operation("Speak", &TalkingCharacter::Speak);
    schema.operation("random", &TalkingCharacter::random);
    schema.operation("DownloadStatus", &TalkingCharacter::DownloadStatus);
    schema.operation("close", &TalkingCharacter::close);
    schema.operation("Open", &TalkingCharacter::Open);
}

void TalkingCharacter::onCreate() {
    useDisplayedPlayer();
    player->loop = isBeginLoop;
    listenToPlayer();
}

void TalkingCharacter::onStart() {
    if (isStart) {
        // A derived class must have selected a clip in its `onCreate`, since this plays the
        // current selection.
        playSelected();
    }
}

void TalkingCharacter::call(std::string word) {
    // The end of a looping clip is not reported, so "Finish" can be sent only from here on.
    // `Speak` leaves the looping as it is.
    player->loop = false;
    if (word == "smile") {
        // The first entry is taken each time, so the same reaction repeats until `random` reorders
        // the list.
        select(pathsmile[0]);
    } else if (word == "sad") {
        select(pathsads[0]);
    }
    common(std::move(word));
}

void TalkingCharacter::Speak(int index) {
    select(paths[index]);
    common("speak");
}

// Selects nothing itself: "speak" plays whatever was selected last. An unknown word changes
// neither clip nor window and is only stored.
void TalkingCharacter::common(std::string word) {
    if (word == "none") {
        close();
    } else if (word == "speak" || word == "smile" || word == "sad") {
        playSelected();
        Open();
    }
    StaticVideo = std::move(word);
}

void TalkingCharacter::random() {
    ShuffleArray::ShuffleString(pathsmile);
    ShuffleArray::ShuffleString(pathsads);
}

// The downloads are started without waiting for one another. They cover entries of both lists and
// not just the first ones, so a later `random` can bring up a clip that is already stored.
Routine TalkingCharacter::DownloadStatus() {
    const Ref<TalkingCharacter> self = this;
    co_await nextFrame();
    // The component may be gone after the wait for the next frame, so `self` is checked before its
    // lists are read.
    for (int i = 0; self && i < pathsmile.count(); ++i) {
        run(fetchAhead(pathsmile[i]));
        if (i < pathsads.count()) {
            run(fetchAhead(pathsads[i]));
        }
    }
}

void TalkingCharacter::close() {
    if (movevideo) {
        movevideo->close();
    }
}

void TalkingCharacter::Open() {
    if (movevideo) {
        movevideo->change();
    }
}

void TalkingCharacter::onPlaybackStarted() {
    if (!isCallFinish) {
        dispatch(LearnEvent::EVENTGAME, "Done");
    }
}

void TalkingCharacter::onPlaybackFinished() {
    if (!isCallFinish) {
        dispatch(LearnEvent::BALLONSBOOM, "Finish");
    }
}

} // namespace lessons
