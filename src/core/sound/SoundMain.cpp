/*
 * Plays numbered clips on three channels and keeps a video player's sound in step with the mute
 * buttons. A press goes through the base's switch methods, which mute the channels and then call
 * onSwitched; that sets the video's mute flag and tells the bus.
 */
#include "core/sound/SoundMain.h"

namespace lessons {

ENGINE_COMPONENT(SoundMain, "SoundMain");

void SoundMain::describe(Schema& schema) {
    AnnouncingSoundService::describe(schema);
    schema.required("audioBackGround", &SoundMain::audioBackGround);
    schema.required("audioEffect", &SoundMain::audioEffect);
    schema.required("audioContent", &SoundMain::audioContent);
    schema.optional("clipBGs", &SoundMain::clipBGs);
    schema.optional("contentBegins", &SoundMain::contentBegins);
    schema.optional("contentEnds", &SoundMain::contentEnds);
    schema.optional("clipEffects", &SoundMain::clipEffects);
    schema.operation("SoundBG", &SoundMain::SoundBG);
    schema.operation("playbegin", &SoundMain::playbegin);
    schema.operation("SoundContentEnd", &SoundMain::SoundContentEnd);
    schema.operation("SoundEffect", &SoundMain::SoundEffect);
    schema.operation("turnOffSound", &SoundMain::turnOffSound);
}

void SoundMain::onCreate() {
    showOnFaces();
    mediaplayer = node().findBelow<VideoPlayer>();
    if (!clipBGs.empty()) {
        SoundBG(0);
    }
}

void SoundMain::playbegin(int number) {
    // Only negative numbers are filtered out; any other must be an index of contentBegins.
    if (number >= 0) {
        audioContent->playClip(contentBegins[number]);
    }
}

int SoundMain::readSound(std::string_view word, const List<std::string>& words) {
    // Searching from the end lets the last duplicate win: in cat, dog, cat the word cat gives 2.
    // An empty list starts at -1 and skips the loop.
    int index = words.count() - 1;
    while (index >= 0 && words[index] != word) {
        --index;
    }
    return index;
}

void SoundMain::TurnOff(bool isOff) {
    if (mediaplayer) {
        mediaplayer->muted = !isOff;
    }
}

void SoundMain::turnOffSound() {
    muteChannels(false);
    TurnOff(true);
}

void SoundMain::onSwitched(bool isOn) {
    // Both buttons arrive here, so muting the music alone silences the video too.
    TurnOff(isOn);
    AnnouncingSoundService::onSwitched(isOn);
}

} // namespace lessons
