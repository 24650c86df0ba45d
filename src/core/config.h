#pragma once

#include "core/Prelude.h"

#include <map>
#include <optional>

namespace lessons {

/// The settings that the whole player shares, and the road from a content id to its loader scene.
class config {
public:
    config() = delete;

    /// The loader scene of an id such as "gamespre_Animals". An id that is not a key, one underscore and a name gives
    /// the idle scene; an unknown key gives nothing. Needs no running player.
    static std::optional<std::string> handingString(std::string_view id);
    /// The folder of loader scenes for each key.
    static std::map<std::string, std::string> data();

    /// Replaces `url` with the packaged "db.bytes", exactly as it is written. Takes one frame.
    static Routine loadUrl();
    /// Reloads the active scene after `Delay`, unless the host has left it by then. The caller need not live that long.
    static void replayGame();
    static std::string show(std::string_view /*id*/) { return {}; }

    /// The content server's base address, ending in "/".
    static inline RunVar<std::string> url{"http://127.0.0.1:8080/version16/"};

    // The standard timings, in seconds of game time.
    static constexpr float CHANGE = 2.5F;  ///< Before a change of question or scene.
    static constexpr float Delay = 0.5F;   ///< The short pause.
    static constexpr float MOVE = 1;       ///< One move or scale tween.
    static constexpr float Sleep = 0.005F; ///< As good as at once.
    static constexpr float CRICLE = 5;     ///< One turn of the circle on a result screen.
    static constexpr float EFFECT = 2;     ///< One sweep of the effect mask.

    static constexpr float volume = 0.1F; ///< Of the background music.

    static constexpr const char* PlAYAGAIN = "Play Again"; ///< The replay caption when something was missed.
    static constexpr const char* REPlAY = "replay";        ///< The replay caption otherwise.
    static constexpr const char* pathNone = "Scenes/none/LoadNone";
    static constexpr Vec3 PosOut{0, 80000, 0}; ///< Where things are parked out of sight.

    // The three mascots: the same index is the same mascot in each table.
    static inline const List<std::string> Bones{"Prefabs/BoneUI/pimzo", "Prefabs/BoneUI/luloMiddle",
                                                "Prefabs/BoneUI/lulo"};
    static inline const List<float> scaleBones{30, 50, 50};
    static inline const List<int> listYes{6, 1, 5}; ///< The number of its animation for a right answer.
    static inline const List<int> listNo{9, 2, 9};  ///< The same for a wrong one.

    /// "A" to "Z".
    static const List<std::string> Char;

    static inline RunVar<bool> onDrop;        ///< The item dragged last has landed on a target.
    static inline RunVar<bool> IsSyn{true};   ///< True loads bundles in the background, false at once.
    static inline RunVar<bool> IsVideoOnline; ///< Streaming or downloading; each player says which is which.
    static inline RunVar<bool> IsOnline;      ///< Templates come through the server's manifest, not from storage.
};

} // namespace lessons
