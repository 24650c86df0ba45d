#pragma once

#include "core/Prelude.h"
#include "engine/video/VideoPlayer.h"

namespace lessons {

/// Makes a tile for each of a numbered series of clips. All tiles show the scene's one "MediaPlayer", and the end of a
/// clip moves the lesson on, with "Finish" on `VOCABS`.
class AutoVideo final : public Component {
public:
    static void describe(Schema& schema);

    /// A copy of a packaged template, exactly on `parent` and at scale 1. Throws when there is no such template.
    static Node& createPrefab(Ref<Node> parent, std::string_view name);
    Ref<VideoPlayer> PlayingPlayer() const { return player; }

    std::string subLink = "/PreMini/U01/"; ///< The folder of "1.mp4", "2.mp4" and so on, below the tiles' own folder.
    int maxVideo = 16;
    List<Ref<Node>> links; ///< The tiles, in the order of their clips.
    Ref<VideoPlayer> player;
    bool isVocabSub = false; ///< The tiles are made from "videovocabSub", not "videovocab".
    bool isAuto = true;      ///< Off, the end of a clip waits for a swipe.

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace lessons
