#pragma once

#include "engine/animation/Animator.h"
#include "lessons/BoardPlay.h"
#include "support/Playtest.h"
#include "support/Stage.h"
#include "templates/itemevent/ShootingLesson.h"

// How a child plays the shooting lessons' samples: three targets, "Left", "Between" and "Right", under "Targets".
namespace lessons::shooting {

constexpr float kFrames = 0.1F;
constexpr const char* kPlaces[] = {"Left", "Between", "Right"};

/// The samples' words and sentences, in the order of their content.
struct Thing {
    const char* word;
    const char* says;
};

inline std::string target(std::string_view place) {
    return concat("Targets/", place);
}

inline std::string labelOf(const Playtest& child, std::string_view place) {
    return child.textOf(target(place) + "/Label");
}

/// The place of the target that carries `word`.
inline std::string placeOf(const Playtest& child, std::string_view word) {
    for (const char* place : kPlaces) {
        if (labelOf(child, place) == word) {
            return place;
        }
    }
    ADD_FAILURE() << "no target says " << word;
    return kPlaces[0];
}

inline std::string wrongPlace(const Playtest& child, std::string_view word) {
    for (const char* place : kPlaces) {
        if (labelOf(child, place) != word) {
            return place;
        }
    }
    return kPlaces[0];
}

/// Taps the target at that place, and returns when the tap landed: when the lesson gave its verdict.
inline float shoot(Playtest& child, std::string_view place) {
    const std::size_t before = child.lines().size();
    child.tap(target(place));
    for (std::size_t line = before; line < child.lines().size(); ++line) {
        const playtest::TraceLine& each = child.lines()[line];
        if (each.event() == "sound yes" || each.event() == "sound no") {
            return each.seconds;
        }
    }
    ADD_FAILURE() << "the tap on " << place << " was not judged";
    return child.now();
}

inline std::string stateOf(const Playtest& child, std::string_view name) {
    return child.get<Animator>(name).state();
}

/// The state pictures that can be seen.
inline std::vector<std::string> statesShown(const Playtest& child) {
    std::vector<std::string> shown;
    for (const Ref<Node>& picture : child.node("States").children()) {
        if (child.sees(picture->path())) {
            shown.push_back(picture->name());
        }
    }
    return shown;
}

/// Answers every question rightly from the present one on.
inline void answerTheRest(Playtest& child, int questions) {
    for (int turn = 0; turn < questions; ++turn) {
        child.awaitTurn();
        shoot(child, placeOf(child, child.find<ShootingLesson>().current));
        child.wait(1);
    }
}

} // namespace lessons::shooting
