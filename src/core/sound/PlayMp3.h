#pragma once

#include "core/Prelude.h"
#include "engine/video/VideoPlayer.h"

namespace lessons {

/// A lesson's background music, from the content server. Music that cannot be had leaves the lesson silent.
///
/// It plays on its node's `VideoPlayer`. Where the scene gives none it adds one, on which the music loops.
class PlayMp3 final : public Component {
public:
    static void describe(Schema& schema);

    /// Starts one of `urls`, never the same twice in a row. It is streamed, or with `config::IsVideoOnline` stored
    /// first.
    void begin();
    /// Starts the music of a lesson's page, if its first child carries one.
    static void beginOn(const Node& page);
    /// Starts the vocabulary tune. It is stored first, or with `config::IsVideoOnline` streamed.
    void SoundBg();
    void setVolume(float volume) { player->volume = volume; }
    /// Follows the mute buttons, once a track has been opened.
    void On(const Payload& event);

    std::string url;        ///< The name of the track chosen last.
    List<std::string> urls; ///< File names in the server's music folder.
    bool isMute = false;    ///< `begin` chooses a track but plays nothing.
    std::string link;       ///< The track's path, below the server's address and below the storage folder.

private:
    static constexpr const char* path = "mp3/bg/";

    void onCreate() override;
    void onHide() override;

    Routine stream(std::string track);
    Routine downloadThenPlay(std::string track);
    Routine open(VideoPlayer::Location from, std::string file);

    Ref<VideoPlayer> player;
    bool addedPlayer_ = false;
};

} // namespace lessons
