#include "engine/draw/Renderer.h"
#include "samples/EverySample.h"

namespace lessons {
namespace {

/// Where two pictures of one size first differ, or nothing.
std::optional<std::string> firstDifference(const platform::Picture& partly, const platform::Picture& wholly) {
    if (partly.size.width != wholly.size.width || partly.size.height != wholly.size.height) {
        return "the sizes differ";
    }
    for (std::size_t at = 0; at < partly.pixels.size(); ++at) {
        if (partly.pixels[at] != wholly.pixels[at]) {
            const auto pixel = static_cast<int>(at);
            return concat("pixel ", pixel % partly.size.width, ", ", pixel / partly.size.width);
        }
    }
    return std::nullopt;
}

// Frames in which little changes are drawn only where it did, over the last. A child must see no difference.
TEST_P(Sample, AFrameRedrawnWhereItChangedLooksLikeOneDrawnWhole) {
    constexpr float kOpeningSeconds = 3;
    constexpr int kFramesBetweenChecks = 3;
    Playtest child;
    launch(child, GetParam());
    int checks = 0;
    for (int frame = 0; frame < playtest::framesIn(kOpeningSeconds) && !HasFailure(); ++frame) {
        child.frames();
        engine::renderer().draw();
        if (frame % kFramesBetweenChecks == 0) {
            if (const std::optional<engine::Renderer::Redrawn> redrawn = engine::renderer().lastRedrawn()) {
                ++checks;
                const std::optional<std::string> difference = firstDifference(redrawn->partly, redrawn->wholly);
                EXPECT_FALSE(difference) << "frame " << frame << ": " << *difference;
            }
        }
    }
    RecordProperty("checks", checks);
}

} // namespace
} // namespace lessons
