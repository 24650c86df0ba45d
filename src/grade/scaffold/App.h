#pragma once

#include "core/config.h"
#include "grade/scaffold/soundKeys.h"

namespace lessons::grade {

/// All in which one lesson's scaffold differs from another's.
struct LessonPlan {
    /// What scenes call the lesson's copy of a class: "Sounds" gives "g2_12.Sounds_G2_12".
    std::string classNamed(std::string_view stem) const { return concat(name, ".", stem, suffix); }

    std::string name; ///< The namespace of its classes.
    std::string suffix{};

    std::string playScene = name + "_s2";
    std::string endingScene = name + "_s3";
    std::string introScene = "s11";
    /// What the intro button sends in embedded mode. Without a command it loads its scene there too.
    std::string introCommand{};
    std::string replayCommand = "intro";

    std::string soundManagerStem = "SoundManger";
    SoundKeys effects = effectKeys();
    SoundKeys voices{};
    SoundKeys voices1{}; ///< Without keys, the sound manager has no fields for this table.
    SoundKeys voices2{};

    List<std::string> relays{};        ///< The operations of `PlayRelay` that its buttons may call.
    float reportDelay = config::Delay; ///< From the ending's last step to the host's report.
    bool startsComplete = false;
};

/// One lesson's plan, and the state that its scenes and replays share. Each lesson has one, as a static variable.
struct App {
    explicit App(LessonPlan lessonPlan) : plan(std::move(lessonPlan)), COMPLETE(plan.startsComplete) {}

    const LessonPlan plan;

    RunVar<bool> SOUND_ENABLE{true};    ///< The switch for effects and voices.
    RunVar<bool> EFFECT_SOUND_BG{true}; ///< The switch for music.
    RunVar<bool> COMPLETE;              ///< The game was won, in lessons that judge a whole game.
    RunVar<List<int>> LIST_FINAL;       ///< The order in which the play scene asks its items.
    RunVar<List<int>> LIST_STATUS;      ///< A second order.
    RunVar<List<int>> LIST_STATUSORI;   ///< An answer for each item.
};

/// A component that belongs to one lesson, and shares state with that lesson only.
class LessonComponent : public Component {
public:
    explicit LessonComponent(App& app) : app_(app) {}

protected:
    App& app() const { return app_; }
    const LessonPlan& plan() const { return app_.plan; }

private:
    App& app_;
};

} // namespace lessons::grade
