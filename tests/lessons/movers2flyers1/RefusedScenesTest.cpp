#include "support/Playtest.h"

// The lessons that move on only through their popup, a picture view or whatever takes a found pair away stand still
// without them, so their scenes are refused at load with the field that is missing.
namespace lessons {
namespace {

constexpr const char* kData = "DataEditorMore: {wordLists: {}, _soundManager: Sounds}";
constexpr const char* kDataWithPopup = "DataEditorMore: {wordLists: {}, _soundManager: Sounds, control: Popup}";
constexpr const char* kNoPopup = "the DataEditorMore has no control";
constexpr const char* kNoView = "it needs a viewScreen on its node";

TEST(ItemEventLesson, ASceneWithoutWhatMovesTheLessonOnIsRefused) {
    // The lesson's node in flow style, without its braces, and what the refusal says.
    const std::string refusals[][2] = {
        {"DataEditor: {wordLists: {}}, Movers02_12: {scenesGames: [], _soundManager: Sounds}, viewScreen: {}",
         "control is empty"},
        {"DataEditor: {wordLists: {}}, Movers02_12: {control: Popup, scenesGames: [], _soundManager: Sounds}", kNoView},
        {concat("Flyers01_10: {}, viewScreen: {}, ", kData), kNoPopup},
        {concat("Flyers01_10: {}, ", kDataWithPopup), kNoView},
        {concat("Flyers01_14: {camera: Eye}, viewScreen: {}, ", kData), kNoPopup},
        {concat("Flyers01_14: {camera: Eye}, ", kDataWithPopup), kNoView},
        {concat("Movers02_03: {}, viewScreen: {}, ", kData), kNoPopup},
        {concat("Movers02_03: {}, ", kDataWithPopup), kNoView},
        {concat("Movers02_16: {}, ", kData), kNoPopup},
        {concat("Movers02_20_New: {}, ", kDataWithPopup),
         "a found pair is taken away only by a viewScreen or a ControlLineEffect"},
    };
    for (const auto& [lesson, refusal] : refusals) {
        SCOPED_TRACE(lesson);
        Playtest child;
        child.expectError(refusal);
        EXPECT_THROW(child.openFixture(concat("- {name: Lesson, ", lesson, R"(}
- {name: Popup, CheckAndPopup: {kids: []}}
- {name: Eye, Camera: {}}
- use: theme/canvas
  children: [{use: theme/sound/sources}]
)")),
                     playtest::Failure);
    }
}

} // namespace
} // namespace lessons
