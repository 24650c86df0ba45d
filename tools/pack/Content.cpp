/*
 * Reads the authors' folder and finds the files, templates, tables and pictures that they name in
 * their YAML. The lookups go through memos, so the folder is taken as it was when a path was first
 * asked for, and a later change goes unnoticed. Parsed values remember the file they were written
 * in, and `beside` uses that to resolve names relative to it.
 */
#include "pack/Content.h"

#include "pack/data/Text.h"
#include "pack/data/Yaml.h"

#include <filesystem>

namespace pack {
namespace {

/// Reports name files as an editor opened on the project would.
constexpr std::string_view kShownFolder = "content/";

} // namespace

Content::Content(const std::string& folder) : files_(platform::openFolder(folder)) {}

Texts Content::list() const {
    const std::vector<std::string> paths = files_->list();
    return {paths.begin(), paths.end()};
}

const Content::File& Content::file(const std::string& path) const {
    return read_.get(path, [&] {
        const std::optional<platform::Bytes> bytes = files_->read(path);
        if (!bytes) {
            throw Error("cannot read " + path);
        }
        // The digest is taken with the reading, so it belongs to exactly these bytes.
        return File{path, *bytes, digest(*bytes)};
    });
}

const Value& Content::yaml(const std::string& path) const {
    return parsed_.get(path, [&] { return parseYaml(file(path).bytes, std::string(kShownFolder) + path); });
}

const Value& Content::table(const std::string& name) const {
    // A reference is returned, so the empty table has to outlive the call.
    static const Value empty = Value::Map();
    const std::string path = "theme/" + name + ".yaml";
    return exists(path) ? yaml(path) : empty;
}

const Value& Content::templateNamed(const Value& name) const {
    const std::string stem = name.text().starts_with('.') ? beside(name) : name.text();
    const std::string path = stem.ends_with(".yaml") ? stem : stem + ".yaml";
    if (!exists(path)) {
        // The suggestion loses its ending so that it reads as an author would write the name.
        name.fail("there is no template '" + name.text() + "'" + replaceAll(suggestFile(path), ".yaml", ""));
    }
    return yaml(path);
}

const Content::File& Content::fileNamed(const Value& name) const {
    // The first match wins, so a file beside the writer hides one of the same name in the theme.
    for (const std::string& path : {beside(name), "theme/" + name.text(), name.text()}) {
        if (exists(path)) {
            return file(path);
        }
    }
    name.fail("there is no file '" + name.text() + "'" + suggestFile("theme/" + name.text()));
}

Value Content::pictureOfWord(const std::string& word) const {
    const std::string lower = lowerCase(word);
    const std::string name = replaceAll(lower, " ", "-");
    // "Ice Cream" is looked up as written, then as "ice cream" and "ice-cream". The last form also
    // names the drawing and the emoji.
    for (const std::string& key : {word, lower, name}) {
        if (const Value* picture = table("words").find(key)) {
            return *picture;
        }
    }
    if (const std::string drawing = "art/things/" + name + ".svg"; exists("theme/" + drawing)) {
        return drawing;
    }
    if (!emoji_.has(name)) {
        throw Error("no picture shows '" + word + "': add one to theme/words.yaml (`pack --emoji TEXT` searches)");
    }
    return "emoji:" + name;
}

bool Content::exists(const std::string& path) const {
    return existing_.get(path, [&] { return files_->exists(path); });
}

std::string Content::beside(const Value& name) const {
    const std::string* writer = name.origin().file;
    // Text from elsewhere, such as a fixture, has no folder here, and its names count from the
    // top.
    const std::string path = writer && writer->starts_with(kShownFolder) ? writer->substr(kShownFolder.size()) : "";
    // "samples/farm.yaml" gives "samples/". Without a slash, `rfind` returns npos, and adding 1
    // makes it 0, which leaves no folder.
    const std::string joined = path.substr(0, path.rfind('/') + 1) + name.text();
    return name.text().starts_with('.') ? std::filesystem::path(joined).lexically_normal().string() : joined;
}

std::string Content::suggestFile(const std::string& path) const {
    return suggestion(path, list());
}

} // namespace pack
