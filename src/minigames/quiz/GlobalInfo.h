#pragma once

#include <string>
#include <string_view>

namespace lessons {

/// The quiz player's menu paths and the addresses of its web service.
struct GlobalInfo {
    static constexpr std::string_view PathUI = "UI/";
    static constexpr std::string_view TestGameMenu = "Menu/TestGameMenu";
    static constexpr std::string_view GameOverMenu = "Menu/GameOverMenu";
    static constexpr std::string_view LoadingMenu = "Menu/LoadingMenu";
    static constexpr std::string_view RecordingPopup = "Popup/RecordingPopup";
    static constexpr std::string_view BlockUIPoup = "Popup/BlockUIPoup";
    static constexpr std::string_view VocabsPopup = "Popup/VocabsPopup";
    static constexpr std::string_view TransitionPopup = "Popup/TransitionPopup";
    static constexpr std::string_view ShowItemPopup = "Popup/ShowItemPopup";

    /// The host's setting "service": scheme and host, with no "/" at the end.
    static std::string Domain();
    /// Followed by a game's id, it is the address of that game's document.
    static std::string RootAPI();
};

} // namespace lessons
