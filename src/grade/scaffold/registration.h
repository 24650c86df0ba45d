#pragma once

#include "grade/scaffold/SoundPanel.h"
#include "grade/scaffold/controllers.h"
#include "grade/scaffold/relays.h"

namespace lessons::grade {

/// One lesson's copy of a shared class.
template <class Shared, App& lesson>
class CopyFor final : public Shared {
public:
    CopyFor() : Shared(lesson) {}

    static void describe(Schema& schema) {
        if constexpr (requires { Shared::describe(schema, lesson.plan); }) {
            Shared::describe(schema, lesson.plan);
        } else {
            Shared::describe(schema);
        }
    }
};

/// `Presentation`, if given, runs a scene of its own that shows the lesson's words before the play.
template <App& lesson, class Title = TitleController, class Sounds = SoundManager, class Presentation = void>
bool registerScaffold() {
    const auto add = [](std::string_view stem, const ComponentType& type) {
        Registry::add(lesson.plan.classNamed(stem).c_str(), type);
    };
    add("Sence1", componentType<CopyFor<Title, lesson>>());
    add("EventSen1", componentType<CopyFor<TitleRelay, lesson>>());
    add("EventSen2", componentType<CopyFor<PlayRelay, lesson>>());
    add("EventSen3", componentType<CopyFor<ReplayRelay, lesson>>());
    add("EventSound", componentType<SoundRelay>());
    add("Sounds", componentType<CopyFor<SoundPanel, lesson>>());
    add(lesson.plan.soundManagerStem, componentType<CopyFor<Sounds, lesson>>());
    if constexpr (!std::is_void_v<Presentation>) {
        add("Sence11", componentType<CopyFor<Presentation, lesson>>());
    }
    return true;
}

} // namespace lessons::grade

/// Below the definition of a lesson's `App`: lets scenes name the scaffold's classes as that lesson's own. After the
/// `App` may come the lesson's own title controller, sound manager and presentation controller, which are constructed
/// from it and not final.
#define GRADE_SCAFFOLD(...)                                                                                            \
    [[maybe_unused]] static const bool ENGINE_JOIN(kScaffold, __LINE__) =                                              \
        ::lessons::grade::registerScaffold<__VA_ARGS__>()
