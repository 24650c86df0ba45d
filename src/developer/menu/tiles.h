#pragma once

#include <string>
#include <string_view>

namespace lessons::developer {

/// The packaged folder that holds the menu's tiles: for each sample a picture of its first screen and its title said.
inline constexpr std::string_view kTileFolder = "tiles";

/// The name of a sample's tile, from the host call that launches it: "callGame gamespre_Animals" has the tile
/// "gamespre_Animals" and "LoadGame 8" the tile "quiz-8".
inline std::string tileName(std::string_view command) {
    const std::size_t space = command.find(' ');
    const std::string_view id = command.substr(space + 1);
    return command.substr(0, space) == "LoadGame" ? "quiz-" + std::string(id) : std::string(id);
}

} // namespace lessons::developer
