#pragma once

#include "delivery/Loading.h"

// The loaders that go by the content server's manifest.
namespace lessons {

/// Is told what to load by the code that adds it.
class OnlineLoader : public Component {
public:
    /// Sets the three fields and runs `call`.
    void begin(Ref<Node> load, std::string bundle, std::string name);
    virtual Routine call() = 0;

    Ref<Node> _load;          ///< Holds the loading screen.
    std::string _sceneBundle; ///< The bundle's name in the manifest.
    std::string _sceneName;   ///< The level or the template.
};

/// Loads a level beside the open scenes, and then removes its own node.
class LoadByOnline final : public OnlineLoader {
public:
    Routine call() override;
};

/// Makes an object from a template, at the top of the active scene, and hides the loading screen.
class LoadAssetByOnline final : public OnlineLoader {
public:
    Routine call() override;
};

/// The component of a loader scene that stays: it puts up the loading screen, and loads a level on top of it.
class Load final : public Component {
public:
    static void describe(Schema& schema);

    std::string sceneBundle;
    std::string sceneName;

private:
    void onCreate() override;
    void onStart() override;
    Routine loadLevel();

    Ref<Node> _loading;
    Ref<Loading> loadDel; ///< A mascot that was there before the loading screen's own.
};

} // namespace lessons
