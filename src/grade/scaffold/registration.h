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

template <App& lesson, class Title = TitleController, class Sounds = SoundManager>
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
    return true;
}

} // namespace lessons::grade

/// Below the definition of a lesson's `App`: lets scenes name the scaffold's classes as that lesson's own. After the
/// `App` may come the lesson's own title controller and sound manager, which are constructed from it and not final.
#define GRADE_SCAFFOLD(...)                                                                                            \
    [[maybe_unused]] static const bool ENGINE_JOIN(kScaffold, __LINE__) =                                              \
        ::lessons::grade::registerScaffold<__VA_ARGS__>()
