/*
 * Remembers what each content file produced and derives the shared index files from that.
 * `Entry::of` boils a product down to paths, keys, scenes and clip names, and `read` and `write`
 * keep the entries as JSON between runs. `indexFiles` merges the entries of all sources, so it
 * needs those of unchanged sources as well as new ones.
 */
#include "pack/output/Ledger.h"

#include "pack/data/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <set>

namespace pack {

// A scene that lacks a field makes parsing throw, which `read` turns into an empty ledger, whereas
// a field missing from an entry takes its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ListedScene, order, path)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ledger::Entry, files, scenes, sampleLine, voices, effects)

namespace {

constexpr std::string_view kLedgerFile = "ledger.json";

} // namespace

Ledger::Entry Ledger::Entry::of(const Product& product) {
    Entry entry{{}, product.scenes, product.sampleLine, {}, {}};
    std::set<std::string> voices;
    std::set<std::string> effects;
    // The player names a clip after its file.
    const auto note = [&](const Media& media, const std::string& path) {
        // Spoken is tested first, since a voice also has a sound format and would otherwise count
        // as an effect.
        if (media.spoken) {
            voices.insert(stemOf(path));
        } else if (media.format == "ogg" || media.format == "mp3" || media.format == "wav") {
            effects.insert(stemOf(path));
        }
    };
    for (const auto& [path, media] : product.files) {
        entry.files.emplace(path, media.key);
        note(media, path);
    }
    // Parts are packed inside a bundle, so they add clip names but no files of their own.
    for (const Media& part : product.parts) {
        note(part, part.path());
    }
    entry.voices.assign(voices.begin(), voices.end());
    entry.effects.assign(effects.begin(), effects.end());
    return entry;
}

Ledger Ledger::read(const platform::Files& folder) {
    try {
        return {nlohmann::json::parse(folder.read(kLedgerFile).value_or("{}")).get<std::map<std::string, Entry>>()};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void Ledger::write(platform::Files& folder) const {
    const std::string json = nlohmann::json(entries).dump();
    // A missing file also differs from the text, so the first ledger is written.
    if (folder.read(kLedgerFile) != json) {
        folder.write(kLedgerFile, json);
    }
}

void Ledger::forget(const std::string& path) {
    for (auto& [source, entry] : entries) {
        // Several sources may list the same path, so the search goes on after a match. The path
        // stays, with an empty key.
        if (const auto file = entry.files.find(path); file != entry.files.end()) {
            file->second.clear();
        }
    }
}

Ledger::Keys Ledger::files() const {
    Keys all;
    for (const auto& entry : entries) {
        // Inserting keeps what is there, so when two sources list a path, the key from the first
        // source in order counts.
        all.insert(entry.second.files.begin(), entry.second.files.end());
    }
    return all;
}

FileSet Ledger::indexFiles(const std::string& platformName) const {
    std::set<ListedScene> scenes;
    std::string samples;
    std::string menu;
    std::set<std::string> voices;
    std::set<std::string> effects;
    for (const auto& [source, entry] : entries) {
        voices.insert(entry.voices.begin(), entry.voices.end());
        effects.insert(entry.effects.begin(), entry.effects.end());
        // The set puts scenes from different sources into one order and drops repeats.
        scenes.insert(entry.scenes.begin(), entry.scenes.end());
        samples += entry.sampleLine.empty() ? "" : entry.sampleLine + "\n";
        menu += entry.sampleLine.empty() ? "" : entry.sampleLine + "\t" + source + "\n";
    }
    Texts voicesOnly;
    // Needs sorted input, which the sets provide. A name found in both is left out: voices a and b
    // with effect b give a.
    std::ranges::set_difference(voices, effects, std::back_inserter(voicesOnly));
    Value::List buildList;
    for (const ListedScene& scene : scenes) {
        buildList.emplace_back(scene.path);
    }
    const std::string tree = "server/version16/" + platformName + "/";
    nlohmann::json manifest = nlohmann::json::object();
    std::string served;
    for (const auto& [path, key] : files()) {
        // Only server files enter the stamp, so a change to a packaged file alone leaves it as it
        // was.
        served += path.starts_with("server/") ? path + key : "";
        if (path.starts_with(tree) && !key.empty()) {
            // Paths are relative to the platform's folder, and files with an empty key are left
            // out.
            manifest[path.substr(tree.size())] = key;
        }
    }
    return {{"packaged/scenes.json", Media::ofBytes(Value(buildList).toJson())},
            {"packaged/samples.tsv", Media::ofBytes(menu)},
            {tree + "manifest.json", Media::ofBytes(manifest.dump())},
            {"samples.tsv", Media::ofBytes(samples)},
            {"voices.txt", Media::ofBytes(join(voicesOnly, "\n"))},
            {"stamp", Media::ofBytes(digest(served))}};
}

} // namespace pack
