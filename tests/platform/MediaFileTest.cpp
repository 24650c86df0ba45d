#include "platform/media/MediaFile.h"
#include "platform/Error.h"
#include "support/Movies.h"

#include <gmock/gmock.h>

#include <optional>

namespace platform {
namespace {

using support::box;
using support::word;

TEST(MediaFile, ReadsAVideosTimeTableNoFurtherThanTheTableHolds) {
    // Thirty frames of a hundred ticks each: three seconds, as the movie's header says. As in any file, another table
    // follows, whose size and name would read as a run of millions of frames.
    const std::string runs = word(30) + word(100);
    const std::string sizes = box("stsz", word(0) + word(0) + word(0));
    const struct {
        const char* what;
        std::string times;
        std::optional<double> seconds;
    } cases[] = {
        {"as many runs as it holds", word(0) + word(1) + runs, 3},
        {"a run more than it holds", word(0) + word(2) + runs, 3},
        {"no room for its count", word(0), std::nullopt},
    };
    for (const auto& [what, times, seconds] : cases) {
        MediaFile file;
        file.append(support::bareMovie(3000, support::track("vide", box("stts", times) + sizes)));
        file.complete();
        std::optional<double> found;
        try {
            found = file.seconds();
        } catch (const Refusal&) {
        }
        EXPECT_EQ(found, seconds) << what;
    }
}

} // namespace
} // namespace platform
