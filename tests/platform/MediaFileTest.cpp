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
    // follows, whose size and name would read as a run of millions of frames. After a table with no room for its count
    // comes a box of the longer size, whose words would read as a count of one and a run of no frames, so that a count
    // read past the table would leave the header's length standing.
    const std::string runs = word(30) + word(100);
    const std::string sizes = box("stsz", word(0) + word(0) + word(0));
    const std::string longSized = word(1) + std::string(4, '\0') + word(0) + word(16);
    const struct {
        const char* what;
        std::string times;
        std::string following;
        std::optional<double> seconds;
    } cases[] = {
        {"as many runs as it holds", word(0) + word(1) + runs, sizes, 3},
        {"a run more than it holds", word(0) + word(2) + runs, sizes, 3},
        {"no room for its count", word(0), longSized + sizes, std::nullopt},
    };
    for (const auto& [what, times, following, seconds] : cases) {
        MediaFile file;
        file.append(support::bareMovie(3000, support::track("vide", box("stts", times) + following)));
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
