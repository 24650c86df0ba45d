/*
 * Maps a content id to the path of its loader scene through a fixed table of folders, and changes
 * the state of the running player in two ways: `loadUrl` overwrites the shared `url`, and
 * `replayGame` schedules a reload of the active scene. The lookup reads no shared state, so it can
 * run at any time. Code that builds addresses from `url` must run after `loadUrl` to see the
 * packaged address.
 */
#include "core/config.h"

#include "engine/scene/Scenes.h"

namespace lessons {

const List<std::string> config::Char = characters("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// "gamespre_Animals" splits into "gamespre" and "Animals" and gives
// "Scenes/games/pre/LoaderAnimals". A name with an underscore of its own, as in
// "gamespre_Big_Cats", makes three pieces and so ends at `pathNone`.
std::optional<std::string> config::handingString(std::string_view id) {
    const List<std::string> pieces = split(id, '_');
    if (pieces.count() != 2) {
        return pathNone;
    }
    // `data()` builds a new map on each call. The local copy must live until the return, because
    // `folder` points into it.
    const auto folders = data();
    const auto folder = folders.find(pieces[0]);
    if (folder == folders.end()) {
        return std::nullopt;
    }
    return concat(folder->second, "Loader", pieces[1]);
}

std::map<std::string, std::string> config::data() {
    // The parts of a path are joined without a separator, so each folder must end in "/". A key
    // must not contain "_", since the id is split there and the key would never match.
    return {
        {"gamespremn", "Scenes/games/PreMini/"},
        {"gamespre", "Scenes/games/pre/"},
        {"gamesst1", "Scenes/games/st1/"},
        {"gamesst2", "Scenes/games/st2/"},
        {"gamemv1", "Scenes/games/mv1/"},
        {"gamemv2", "Scenes/games/mv2/"},
        {"gamefl1", "Scenes/games/fl1/"},
        {"gamesexam", "Scenes/games/exam/"},
        {"phonicsstart", "Scenes/games/phonicsstart/"},
        {"phonics", "Scenes/phonics/"},
        {"vocabspremn", "Scenes/vocabs/PreMini/"},
        {"vocabspre", "Scenes/vocabs/pre/"},
        {"vocabsst1", "Scenes/vocabs/st1/"},
        {"vocabsst2", "Scenes/vocabs/st2/"},
        {"vocabsmv1", "Scenes/vocabs/mv1/"},
        {"vocabsmv2", "Scenes/vocabs/mv2/"},
        {"vocabsfl1", "Scenes/vocabs/fl1/"},
        {"vocabsphonics", "Scenes/vocabs/phonics/"},
        {"vocabsphonicsstart", "Scenes/vocabs/phonicsstart/"},
        {"vocabsscience01", "Scenes/vocabs/Science01/"},
        {"vocabsscience02", "Scenes/vocabs/Science02/"},
        {"vocabsmath01", "Scenes/vocabs/MathG1/"},
        {"writing", "Scenes/writing/"},
        {"listening", "Scenes/listening/"},
    };
}

Routine config::loadUrl() {
    if (auto address = packaged::read("db.bytes")) {
        // Nothing is trimmed here: a line break at the end of the file's text would become part of
        // the address.
        url = std::move(*address);
    } else {
        logWarning("db.bytes is not packaged; the content server stays at ", *url);
    }
    co_await nextFrame();
}

void config::replayGame() {
    Scene& lesson = scenes().active();
    // The name is read before the wait, so the callback asks for the scene that was active at the
    // call.
    callAfter(lesson, Delay, [name = lesson.name()] { scenes().load(name); });
}

} // namespace lessons
