#pragma once

#include "core/Prelude.h"
#include "engine/widgets/ProgressBar.h"

namespace lessons {

/// Fetches one file into storage, where it stays for good: a file that is there already is never asked for again.
/// A failure writes nothing and is logged as a warning, so a caller learns of it by looking in storage.
class Download final : public Object {
public:
    /// How far a download fills the bar. The rest is for opening what has arrived.
    static constexpr float kFullPercent = 95;

    /// The usual download: `link` from below `config::url` to the same path below the storage folder.
    static Routine intoStorage(std::string_view link, Ref<ProgressBar> bar = {});

    /// `folderExtend` lies in the storage folder and ends in "/". The routine may outlive this object.
    Routine DownloadVideo(std::string url, std::string_view fileName, std::string_view folderExtend,
                          Ref<ProgressBar> bar = {});

    float ValueProcess = 0; ///< From 0 to `kFullPercent`, as last reported.

private:
    static Routine fetch(Ref<Download> watcher, std::string url, std::string file, Ref<ProgressBar> bar);
};

} // namespace lessons
