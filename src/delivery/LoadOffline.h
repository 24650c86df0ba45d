#pragma once

#include "core/Prelude.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ProgressBar.h"

namespace lessons {

/// Opens a lesson's bundle from storage, after one download if it is not there, and loads the bundle's first scene in
/// place of the loader scene. A stored bundle is never compared with the server's. It stays open for the lesson's
/// replay.
class LoadOffline final : public Component {
public:
    /// Sets the four fields and runs `call`.
    void begin(Ref<Node> load, std::string link, std::string sub, std::string bundle);
    Routine call();

    Ref<Node> _load;     ///< Holds the loading screen.
    std::string _link;   ///< The bundle's path in storage.
    std::string _sub;    ///< Its folder, below the server's address and below the storage folder.
    std::string _bundle; ///< Its file name.

private:
    Routine openBundle();
    Routine download();
    Routine enterShowingProgress(std::string scene);
    Routine enterAtOnce(std::string scene);
    /// Tells whether the lesson's scene has taken over.
    bool finish(const SceneLoad& load);
    void showSceneProgress(float progress);
    void fail(std::string_view reason) const;

    Ref<ProgressBar> bar_;
    float valueProcess = 0; ///< Where the download left the bar.
    std::shared_ptr<Bundle> myLoaded;
};

} // namespace lessons
