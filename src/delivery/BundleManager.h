#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Takes the host's calls, which arrive by name. From the first launch on, its node outlives every scene.
class BundleManager final : public Component {
public:
    static void describe(Schema& schema);

    /// Opens the loader scene of a content id such as "gamespre_Animals". An unknown key leaves things as they are.
    void callGame(std::string_view nameGame);
    /// The same for any caller, whose node then outlives the scene.
    static void launch(Node& caller, std::string_view nameGame);
    /// Opens any scene by its path.
    void Load(std::string_view scene);
    /// Stops all sound and game time. Downloads go on.
    void pause();
    void play();
    /// Leaves the lesson for the idle scene.
    void ComBackGame();
};

} // namespace lessons
