/*
 * Compiles the scenes and templates of a document into one set of files and packs that set as a
 * zip. The constructor does the compiling and reports mistakes, and the compiler adds the media it
 * meets to the same set. An index, "bundle.json", goes in last, once the paths are known. `bundle`
 * then only describes the archive, which is written when the media is made.
 */
#include "pack/output/BundleBuilder.h"

#include "pack/data/Text.h"
#include "platform/Archive.h"

namespace pack {

BundleBuilder::BundleBuilder(const Studio& studio, const Value& document, const std::string& sceneName) {
    if (document.find("scenes") && document.find("nodes")) {
        document["nodes"].fail("give either 'scenes' or 'nodes'");
    }
    Value::List scenes = document["scenes"].list();
    if (const Value* nodes = document.find("node") ? document.find("node") : document.find("nodes")) {
        // Loose nodes are wrapped in the form of a written scene, so the loop below treats both
        // alike.
        scenes.push_back(Value::Map{{"name", sceneName}, {"nodes", *nodes}});
    }
    if (scenes.empty() && !document["bundleTemplates"].truthy()) {
        document.fail("a bundle needs 'use', 'nodes', 'scenes' or 'bundleTemplates'");
    }

    SceneCompiler compiler(studio, files_);
    const auto add = [this](const Value& source, const std::string& path, const Media& compiled) {
        // Two scenes with the same name would share a path, and without this check the second
        // would be lost silently.
        if (!files_.emplace(path, compiled).second) {
            source.fail("the bundle already holds " + path);
        }
        return path;
    };
    Value index = Value::Map{{"scenes", Value::List()}, {"templates", Value::Map()}};
    for (const Value& scene : scenes) {
        scene.allowKeys({"name", "nodes"});
        const std::string path = "Scenes/" + scene.required("name").toText() + ".json";
        index.edit("scenes").editList().emplace_back(add(scene, path, compiler.compileScene(scene["nodes"])));
    }
    for (const auto& [name, node] : document["bundleTemplates"].map()) {
        index.edit("templates").edit(name) = add(node, "Templates/" + name + ".json", compiler.compileTemplate(node));
        // The first template in the map's order becomes "main".
        if (!index.find("main")) {
            index.edit("main") = name;
        }
    }
    files_.emplace("bundle.json", Media::ofBytes(index.toJson()));
}

Media BundleBuilder::bundle() const {
    std::string keys;
    for (const auto& [path, media] : files_) {
        keys += path + media.key;
    }
    // The function holds its own copy of the files, so the media can outlive this builder.
    return {"bundle", "zip", digest(keys), [files = files_] {
                std::map<std::string, platform::Bytes> entries;
                for (const auto& [path, media] : files) {
                    entries.emplace(path, media.make());
                }
                return platform::writeArchive(entries);
            }};
}

} // namespace pack
