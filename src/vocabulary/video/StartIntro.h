#pragma once

#include "vocabulary/video/TalkingCharacter.h"

namespace lessons {

/// The talking character whose clips can also be streamed or packaged. An entry is a path below the authored
/// `subvideo`, which from creation on holds the whole path of the selected clip.
class StartIntro final : public TalkingCharacter {
public:
    static void describe(Schema& schema);

    /// Plays `subvideo`, which a caller may have set.
    Routine Begin();
    /// Plays it and opens the window.
    void OpenVideo();
    Routine DownloadWithLink(std::string clip) { return downloadvideo(std::move(clip)); }

    bool isCallServer = false;   ///< With `config::IsVideoOnline`: the server's clip, not the packaged one.
    bool isNoAutoRandom = false; ///< Begins with the first speech clip, not a random one.

private:
    void onCreate() override;
    void onHide() override { closePlayer(); }

    void select(const std::string& entry) override { subvideo = _subUrl + entry; }
    void playSelected() override { run(Begin()); }
    Routine fetchAhead(std::string entry) override { return DownloadWithLink(_subUrl + entry); }

    std::string _subUrl;
};

} // namespace lessons
