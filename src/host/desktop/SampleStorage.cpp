/*
 * Names the two download folders under the platform's default storage folder, and empties the
 * samples' one whenever its stamp differs from the packed content's.
 */
#include "host/desktop/SampleStorage.h"

#include "platform/Files.h"
#include "project/Folders.h"

namespace desktop {
namespace {

constexpr std::string_view kStampFile = "stamp";

} // namespace

std::string sampleStorage() {
    const std::string folder = platform::defaultStorageFolder() + "/samples";
    const auto stored = platform::openFolder(folder);
    const platform::Bytes stamp = platform::openFolder(project::contentFolder())->read(kStampFile).value_or("");
    if (stored->read(kStampFile) != stamp) {
        for (const std::string& file : stored->list()) {
            stored->remove(file);
        }
        // Written last, so that an emptying cut short leaves the stamps unequal and is done again
        // at the next call.
        stored->write(kStampFile, stamp);
    }
    return folder;
}

std::string serverStorage() {
    return platform::defaultStorageFolder() + "/downloads";
}

} // namespace desktop
