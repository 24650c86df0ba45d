#pragma once

#include "core/Prelude.h"

namespace lessons {

/// What the lessons' sound components share: a button that mutes everything and one that mutes the music.
///
/// Each button has an "on" face, shown while its sound is on, and an "off" face. An operation is named after the face
/// that is tapped, so `SoundAllOn` mutes. A scene without the buttons leaves the faces out.
class SoundService : public Component {
public:
    static void describe(Schema& schema);

    void SoundAllOn() { switchAll(false); }
    void SoundAllOff() { switchAll(true); }
    void SoundBGOn() { switchMusic(false); }
    void SoudBGOff() { switchMusic(true); }

    Ref<Node> soundBgOn;
    Ref<Node> soundBgOff;
    Ref<Node> soundAllOn;
    Ref<Node> soundAllOff;

protected:
    /// The music's channel comes first.
    virtual List<Ref<AudioChannel>> channels() const = 0;
    /// What each button mutes: by default everything, and the music.
    virtual List<Ref<AudioChannel>> mutedByAll() const { return channels(); }
    virtual List<Ref<AudioChannel>> mutedByMusic() const { return {channels().front()}; }
    /// After either button has acted.
    virtual void onSwitched(bool /*isOn*/) {}

    void showOnFaces();
    void muteChannels(bool muted);

private:
    void switchAll(bool isOn);
    void switchMusic(bool isOn);
};

/// A sound service whose buttons also pause and resume the background music of a `PlayMp3`.
class AnnouncingSoundService : public SoundService {
public:
    static void describe(Schema& schema);

    void eventSoundOff();
    void eventSoundOn();

protected:
    void onSwitched(bool isOn) override;
};

} // namespace lessons
