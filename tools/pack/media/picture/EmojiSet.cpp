/*
 * Finds emoji drawings in an installed icon file and wraps them as standalone SVG files. The file
 * is read and indexed once, at the first lookup, and an entry's JSON is parsed when svg() asks for
 * it. The names and texts in the index are views into file_, so that string must stay unchanged
 * while the index is in use.
 */
#include "pack/media/picture/EmojiSet.h"

#include "pack/data/Error.h"
#include "platform/Files.h"
#include "project/Folders.h"

#include <nlohmann/json.hpp>

namespace pack {
namespace {

constexpr std::string_view kEmojiFile = "node_modules/@iconify-json/fluent-emoji-flat/icons.json";

} // namespace

Texts EmojiSet::names() const {
    Texts all;
    for (const auto& entry : entries()) {
        all.emplace_back(entry.first);
    }
    return all;
}

std::string EmojiSet::svg(std::string_view name) const {
    const auto entry = nlohmann::json::parse(entries().at(name));
    // An entry with a parent borrows the parent's body, while the flip is still read from the
    // entry itself.
    const auto drawn =
        entry.contains("parent") ? nlohmann::json::parse(entries().at(entry.value("parent", ""))) : entry;
    std::string body = drawn.at("body");
    // Mirrors within the 32 units of the view box: x = 10 is scaled to -10, then moved to 22.
    if (entry.value("hFlip", false)) {
        body = R"svg(<g transform="translate(32 0) scale(-1 1)">)svg" + body + "</g>";
    }
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">)" + body + "</svg>";
}

// Parsing all 9 MB would slow every test fixture down, so entries are told apart by the pinned file's indentation.
const EmojiSet::Entries& EmojiSet::entries() const {
    std::call_once(indexed_, [this] {
        constexpr std::string_view kEntryStart = "\n\t\t\"";
        constexpr std::string_view kEntryEnd = "\n\t\t}";
        file_ = platform::openFolder(project::sourceFolder())->read(kEmojiFile).value_or("");
        const std::string_view file = file_;
        for (size_t at = file.find(kEntryStart); at != file.npos; at = file.find(kEntryStart, at)) {
            const size_t name = at + kEntryStart.size();
            const size_t open = file.find('{', name);
            at = file.find(kEntryEnd, name);
            if (at != file.npos) {
                entries_[file.substr(name, file.find('"', name) - name)] =
                    file.substr(open, at + kEntryEnd.size() - open);
            }
        }
    });
    // An unreadable file counts as empty and ends up here, on later calls too, as the scan is not
    // repeated.
    if (entries_.empty()) {
        throw Error("cannot read " + std::string(kEmojiFile) + "; run `tools/setup.sh`");
    }
    return entries_;
}

} // namespace pack
