#pragma once

#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"
#include "platform/Services.h"

#include <gmock/gmock.h>

namespace engine {

/// A world on the silent machine, stepped by hand. Errors are collected, and fail the test unless it takes them.
class BareWorld : public testing::Test {
protected:
    BareWorld();
    ~BareWorld() override;

    void frames(int count = 1);
    void wait(float seconds) { frames(roundToInt(seconds * kFramesPerSecond)); }
    /// Packages a scene. `nodes` is a JSON list without its brackets.
    void addScene(const std::string& name, const std::string& nodes);
    /// Packages it, loads it and returns once it is open and before it has started.
    void open(const std::string& name, const std::string& nodes);
    static Node& node(std::string_view name) { return *scenes().findNode(name, Search::All); }

    /// A callback that adds `entry` to the diary.
    static std::function<void()> note(std::string entry);
    /// What has been noted since the last call, separated by blanks.
    static std::string takeDiary();
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    platform::Services services = platform::silentServices();
    World world{services, {}};

private:
    List<std::string> sceneNames_;
    std::vector<std::string> errors_;
    platform::log::Sink previousSink_;
};

/// Notes each call of its life in the diary, as "create:NAME".
class Diarist : public Component {
public:
    static void describe(Schema& schema);
    void write(const std::string& what);

    Ref<Node> friendNode;
    List<Ref<Diarist>> peers;
    int number = 0;
    Ref<Node> hidesAtCreation;

private:
    void onCreate() override;
    void onStart() override { write("start"); }
    void onShow() override { write("show"); }
    void onHide() override { write("hide"); }
    void onDestroy() override { write("destroy"); }
};

} // namespace engine
