/*
 * Keeps the selected entry as written and turns it into a clip path only when it is played or
 * stored. `clipOf` does this for both, and its empty result means that there is nothing to fetch.
 */
#include "vocabulary/video/SynVideo.h"

namespace lessons {

ENGINE_COMPONENT(SynVideo, "SynVideo");
ENGINE_COMPONENT(SynVideo, "com.common.Download.SynVideo");

void SynVideo::describe(Schema& schema) {
    TalkingCharacter::describe(schema);
    schema.operation("Begin", &SynVideo::Begin);
}

void SynVideo::onCreate() {
    TalkingCharacter::onCreate();
    // Shuffles the reactions only; the first speech clip stays `paths[0]`.
    random();
    select(paths[0]);
}

void SynVideo::Begin() {
    // Set even when empty, so a download still running for an earlier clip no longer matches
    // `link` and will not play.
    link = clipOf(_path);
    if (link.empty()) {
        giveUp();
    } else {
        run(Downloadurl());
    }
}

Routine SynVideo::downloadvideo(std::string entry) {
    if (const std::string clip = clipOf(entry); !clip.empty()) {
        co_await LessonVideo::downloadvideo(clip);
    }
}

// With `subvideo` "video/", the entry "U01|hello.mp4" gives "video/U01/hello.mp4". Parts after a
// second "|" are ignored.
std::string SynVideo::clipOf(std::string_view entry) const {
    const List<std::string> _subPaths = split(entry, '|');
    if (_subPaths.count() < 2) {
        logError(location(), ": \"", entry, "\" is not a folder, a \"|\" and a file name");
        return {};
    }
    return concat(subvideo, _subPaths[0], "/", _subPaths[1]);
}

} // namespace lessons
