#pragma once

#include "engine/assets/Bundle.h"
#include "pack/Fixture.h"
#include "support/Playtest.h"

namespace lessons {

/// Loads a scene whose "Lesson" node carries `components` (in flow style, without braces) beside a "Popup", and
/// expects it to be refused with a message that holds `refusal`.
inline void expectRefusal(std::string_view components, const std::string& refusal, std::string_view extras = "") {
    SCOPED_TRACE(refusal);
    Playtest child;
    child.expectError(refusal);
    const auto bundle =
        Bundle::openBytes("Lonely", pack::packFixture(concat("- {name: Lesson, ", components, "}\n", extras,
                                                             R"(- {name: Popup, CheckAndPopup: {kids: []}}
- use: theme/canvas
  children: [{use: theme/sound/sources}]
)")));
    const SceneLoad load = scenes().load("Fixture", {.from = bundle});
    child.until([&] { return load.isDone(); });
    EXPECT_TRUE(load.hasFailed());
}

/// Loads a lesson without its popup, and then without a `viewScreen`, and expects each scene to be refused with a
/// message that names what is missing. `controller` is the lesson's component in flow style, as in
/// "PreStarters01_08: {camera: Eye}", and `extras` are further nodes of the scene, one a line.
inline void expectNeedsPopupAndView(std::string_view controller, std::string_view extras = "") {
    struct Case {
        const char* lesson;
        const char* refusal;
    };
    for (const Case& each : {Case{"DataEditorMore: {wordLists: {}, _soundManager: Sounds}, viewScreen: {}",
                                  "the DataEditorMore has no control"},
                             Case{"DataEditorMore: {wordLists: {}, _soundManager: Sounds, control: Popup}",
                                  "it needs a viewScreen on its node"}}) {
        expectRefusal(concat(each.lesson, ", ", controller), each.refusal, extras);
    }
}

} // namespace lessons
