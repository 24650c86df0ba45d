/*
 * Builds the starting inputs, mostly from the sample server's files, which sampleFiles unpacks and
 * the others pick by extension, size or top-level key. Each picture or sound is wrapped in a
 * minimal bundle, and a SceneForger adds a scene for each component.
 */
#include "fuzz/libfuzzer/seeds.h"

#include "fuzz/libfuzzer/SceneForger.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "project/Folders.h"

namespace fuzz {
namespace {

using Files = std::map<std::string, std::string>;

/// The files on the sample server, and those inside its bundles.
Files sampleFiles() {
    const auto server = platform::openFolder(project::contentFolder() + "/server");
    Files files;
    for (const std::string& path : server->list()) {
        // The reference stays valid while the loop below adds entries, because a std::map does not
        // move its elements. A name found in several bundles keeps the last file.
        const std::string& file = files[path] = server->read(path).value();
        if (file.starts_with("PK")) {
            const platform::Archive bundle(file);
            for (const std::string& name : bundle.names()) {
                files[name] = bundle.read(name);
            }
        }
    }
    return files;
}

// The key counts only at the top level. Parsing throws on malformed JSON, so the samples must be
// well-formed.
Seeds samplesWith(std::string_view key) {
    Seeds seeds;
    for (const auto& [path, file] : sampleFiles()) {
        if (path.ends_with(".json") && Json::parse(file).contains(key)) {
            seeds.push_back(file);
        }
    }
    return seeds;
}

// The one-node scene shows the picture or starts the sound by itself, so no tap is needed.
std::string bundleOf(const std::string& name, const std::string& file, bool isSound) {
    const Json node = isSound ? Json{{"name", "A"}, {"AudioChannel", {{"clip", name}, {"playOnShow", true}}}}
                              : Json{{"name", "A"}, {"Sprite", {{"picture", name}}}};
    return platform::writeArchive({{"bundle.json", R"({"scenes": ["A.json"], "templates": {"A": "A.json"}})"},
                                   {"A.json", textOf({{"nodes", Json::array({node})}})},
                                   {name, file}});
}

} // namespace

Seeds bundleSeeds() {
    constexpr std::size_t kLargestFile = 20'000;
    constexpr int kMostOfAKind = 40;
    const std::map<std::string, bool> isSound{{".svg", false}, {".png", false}, {".jpg", false},
                                              {".mp3", true},  {".ogg", true},  {".wav", true}};
    std::map<std::string, int> taken;
    Seeds seeds;
    for (const auto& [path, file] : sampleFiles()) {
        // For a path without a dot, min turns npos into the length, so substr stays in range.
        const std::string kind = path.substr(std::min(path.rfind('.'), path.size()));
        // The count goes up last, so other kinds and large files use up none of the 40.
        if (isSound.contains(kind) && file.size() <= kLargestFile && ++taken[kind] <= kMostOfAKind) {
            // The extension stays in the name, by which mutateBundle picks its change.
            seeds.push_back(bundleOf("media" + kind, file, isSound.at(kind)));
        }
    }
    return seeds;
}

Seeds sceneSeeds() {
    Seeds seeds = samplesWith("nodes");
    // The seed is fixed, so the same components give the same scenes in every run.
    Dice dice(1);
    for (const std::string& component : engine::Registry::names()) {
        seeds.push_back(textOf(SceneForger::sceneWith(component, dice)));
    }
    return seeds;
}

Seeds quizSeeds() {
    return samplesWith("Ctype");
}

Seeds textSeeds() {
    // The second text leaves its size and color tags open.
    return {"Where is the <color=red>cat</color>?", "<b>Con mèo</b>\n<size=60><color=#0af>ở đâu?"};
}

Seeds videoSeeds() {
    constexpr std::size_t kLargestFile = 40'000;
    Seeds seeds;
    for (const auto& [path, file] : sampleFiles()) {
        if (path.ends_with(".mp4") && file.size() <= kLargestFile) {
            seeds.push_back(file);
        }
    }
    return seeds;
}

} // namespace fuzz
