#pragma once

#include "engine/assets/Bundle.h"
#include "minigames/quiz/menus/BaseUIMenu.h"

#include <optional>

namespace lessons {

/// Opens a lesson in place of a quiz game. The document's first question holds a content code; the popup stays up while
/// that lesson's bundle is fetched, and closes when its first scene has been added to the quiz player's.
class VocabsPopup final : public BaseUIMenu {
public:
    /// The host's setting "bundles", ending in "version16/". By default it is that folder of the quiz service.
    static std::string Domain();
    /// The bundle's path for a code such as "vocabspre_Pre0102". Nothing for an unknown kind, and for an id that does
    /// not suit its kind or is more than one plain segment.
    static std::optional<std::string> ConvertPath(std::string_view code);

    void Init(const MenuParameters& parameters) override;

private:
    Routine _LoadGame(std::string address);
    static Routine openFirstScene(std::shared_ptr<Bundle> bundle);
};

} // namespace lessons
