#pragma once

#include "core/Prelude.h"
#include "engine/scene/Action.h"

namespace lessons {

/// Carries its node along a smooth curve, from where it is through some local positions: once, or round and round.
class LocalPathUI final : public Component {
public:
    /// In scenes: restart, yoyo or incremental.
    enum class Loop { Restart, Yoyo, Incremental };

    static void describe(Schema& schema);

    /// When a single run ends, `onComplete` is called and then `OnComeplete` performed. A loop never ends.
    void DoPlay(Ref<Object> owner = {}, std::function<void()> onComplete = {});
    /// Plays the last run again from its beginning, delay included.
    void DoRestart();
    /// Appends the node's place to the path, while one is being laid out.
    void GetPositionCurrent() { ListPosition.push_back(node().localPosition()); }
    void ResetPosition() { node().setLocalPosition(ListPosition.front()); }

    bool isLoop = false;
    bool isClosePath = false;
    bool isRunOnStart = false;
    Loop LoopType = Loop::Restart;
    float Duration = 2;
    float Delay = 0;
    List<Vec3> ListPosition;
    List<Action> OnComeplete;
    Tween path;

private:
    void onStart() override;

    void play() { DoPlay(); }
    void setOut();
    void finish();

    std::optional<Vec3> start_; ///< Of the last run.
    Ref<Object> owner_;
    std::function<void()> onComplete_;
};

/// The points of one path.
struct _ListLocalPathUI {
    static void describe(Schema& schema);

    List<Vec3> listLocalPathUI;
};

} // namespace lessons
