/*
 * Works out what one content file adds to the output. `plan` makes a fresh planner for the file,
 * and `planYaml` picks a method by the file's folder and keys. That method expands the file,
 * checks its keys and gathers scenes, bundles and media in `product_`, which `plan` hands back at
 * the end. Files listed under "files" are added last, from the expanded document. A mistake in the
 * writing ends the plan through one of the `fail` calls.
 */
#include "pack/output/Planner.h"

#include "core/config.h"
#include "pack/data/Text.h"
#include "pack/expand/Expander.h"
#include "pack/media/picture/PictureRecipe.h"
#include "pack/media/sound/SoundRecipe.h"
#include "pack/output/BundleBuilder.h"

#include <algorithm>
#include <cctype>

namespace pack {
namespace {

constexpr std::string_view kYaml = ".yaml";
constexpr std::string_view kPackaged = "packaged/";
constexpr double kDefaultOrder = 100;
constexpr double kLoaderOrder = 1000;

std::string confined(const std::string& path, const Value& source) {
    const std::optional<std::string> tidy = platform::confinedPath(path);
    if (!tidy) {
        source.fail("'" + path + "' is not a path inside the output");
    }
    return *tidy;
}

std::string outputPath(const std::string& written, const Value& source) {
    // The start is checked on the tidied path, which is the one used, not on the text as written.
    const std::string path = confined(written, source);
    if (!path.starts_with(kPackaged) && !path.starts_with("server/")) {
        source.fail("the path '" + path + "' must start with packaged/ or server/");
    }
    return path;
}

std::string loaderPathOf(const Value& id) {
    const Texts halves = split(id.text(), "_");
    const std::optional<std::string> path = lessons::config::handingString(id.text());
    // An id such as "a_b_c" splits into three and is refused. `planLesson` relies on this check
    // when it takes the second half as a scene name.
    if (halves.size() != 2 || halves[1].empty() || !path) {
        id.failExpecting("a known key, one underscore and a name, such as gamespre_Animals");
    }
    return confined(*path, id);
}

/// A name that needs no escaping in an address.
std::string addressName(std::string name) {
    // The letter is taken as an unsigned char because `isalnum` is undefined for negative values.
    // "My cat.1" becomes "My-cat-1".
    std::ranges::replace_if(name, [](unsigned char letter) { return !std::isalnum(letter); }, '-');
    return name;
}

} // namespace

Product Planner::plan(const Studio& studio, const std::string& platformName, const std::string& path) {
    Planner planner(studio, platformName);
    if (path.ends_with(kYaml)) {
        planner.planYaml(path);
    } else if (path.starts_with(kPackaged)) {
        // Other files under packaged/ go out unchanged at the same path. A file that is neither
        // YAML nor under packaged/ yields an empty product.
        planner.product_.files.emplace(path, Media::ofBytes(studio.content().file(path).bytes));
    }
    // A member of a local object is not moved by itself, so without `std::move` the product would
    // be copied.
    return std::move(planner.product_);
}

void Planner::planYaml(const std::string& path) {
    const Value& file = studio_.content().yaml(path);
    const bool inTheme = path.starts_with("theme/");
    Value document;
    if (file.find("params")) {
        // A file with "params" yields nothing by itself, not even its "files".
        return;
    }
    if (path.starts_with("packaged/Scenes/") || path.starts_with("packaged/Resources/")) {
        // Cuts both ends off the path: "packaged/Scenes/Intro.yaml" becomes "Scenes/Intro". The
        // folder is tested before any key, so a "title" or "id" in such a file does not make it a
        // lesson.
        document = planPackaged(path.substr(kPackaged.size(), path.size() - kPackaged.size() - kYaml.size()), file);
    } else if (!inTheme && file.find("quiz")) {
        document = planQuiz(file);
    } else if (!inTheme && (file.find("id") || (file.find("title") && !file.find("bundle")))) {
        // A title without a bundle comes here even when the id is missing, so that `planLesson`
        // reports the missing id.
        document = planLesson(file);
    } else if (file.find("standIns")) {
        planStandIns(file);
    } else if (file["bundle"].isText() || file["files"].isMap()) {
        document = planServed(file);
    }
    addDeclaredFiles(document["files"]);
}

Value Planner::planPackaged(const std::string& path, const Value& file) {
    const Value document = Expander::expandFile(studio_.content(), file);
    document.allowKeys({"node", "nodes", "order", "files", "controller"});
    if (document.find("files") && !document.find("node") && !document.find("nodes")) {
        // With only "files" there is no scene to build, and `planYaml` adds the files from the
        // returned document.
        return document;
    }
    if (path.starts_with("Scenes/")) {
        const Value& nodes = document.find("node") ? document["node"] : document["nodes"];
        addPackagedScene(path, nodes, document.numberOr("order", kDefaultOrder));
    } else {
        FileSet files;
        // Unlike a scene, a template needs a single "node" and is not added to the list of scenes.
        files.emplace(path + ".json", SceneCompiler(studio_, files).compileTemplate(document.required("node")));
        addPackaged(files);
    }
    return document;
}

Value Planner::planLesson(Value file) {
    const Value id = file.required("id");
    const Texts halves = split(id.text(), "_");
    // Called before `halves[1]` is used, because it refuses an id without exactly two halves.
    const std::string loaderPath = loaderPathOf(id);
    if (!file.find("bundle")) {
        // The id gamespre_Animals gets the bundle "gamespre/Animals". It is set before the
        // expansion, so the expanded sample has it too, and it carries the id's origin.
        file.edit("bundle") = Value(join(halves, "/"), id.origin());
    }
    const Value sample = Expander::expandFile(studio_.content(), file);
    sample.allowKeys(
        {"id", "title", "controller", "bundle", "node", "nodes", "scenes", "bundleTemplates", "loader", "files"});
    addBundle(sample, halves[1]);
    addLoader(sample, loaderPath);
    listSample("callGame " + id.text(), sample);
    return sample;
}

Value Planner::planQuiz(const Value& file) {
    const Value sample = Expander::expandFile(studio_.content(), file);
    sample.allowKeys({"quiz", "title", "controller", "document", "files"});
    const std::string number = std::to_string(sample["quiz"].integer());
    // `withUploads` also adds the media it finds to the product, so the document and its uploads
    // go out together.
    const Media document = Media::ofBytes(withUploads(sample.required("document")).toJson());
    product_.files.emplace("server/Api/games/" + number + ".json", document);
    listSample("LoadGame " + number, sample);
    return sample;
}

Value Planner::planServed(const Value& file) {
    const Value document = Expander::expandFile(studio_.content(), file);
    // Without a bundle the document is returned just for its "files".
    if (document.find("bundle")) {
        document.allowKeys({"bundle", "platform", "title", "node", "nodes", "scenes", "bundleTemplates", "copies",
                            "files", "controller"});
        addBundle(document, stemOf(document["bundle"].text()));
    }
    return document;
}

void Planner::planStandIns(const Value& file) {
    const Value document = Expander::expandFile(studio_.content(), file);
    document.allowKeys({"standIns"});
    product_.holdsStandIns = true;
    for (const auto& [id, bundle] : document["standIns"].map()) {
        const Value name(id, bundle.origin());
        addLoader(Value::Map{{"id", name}, {"title", name}, {"bundle", bundle}}, loaderPathOf(name));
    }
}

void Planner::addBundle(const Value& document, const std::string& sceneName) {
    const BundleBuilder builder(studio_, document, sceneName);
    // A document may name its own platform in place of the one being planned for.
    const std::string platform = document.find("platform") ? document["platform"].text() : platformName_;
    const std::string path = "server/version16/" + platform + "/" + document["bundle"].text();
    // The bundle's name comes from the document, so the joined path is checked as a whole.
    product_.files.emplace(confined(path, document["bundle"]), builder.bundle());
    for (const Value& copy : document["copies"].list()) {
        product_.files.emplace(outputPath(copy.text(), copy), builder.bundle());
    }
    for (const auto& file : builder.files()) {
        // Recorded so that the ledger can learn the names of clips hidden inside the archive.
        product_.parts.push_back(file.second);
    }
}

void Planner::addLoader(const Value& sample, const std::string& scenePath) {
    Value nodes = sample["loader"];
    if (nodes.isNull()) {
        const Origin& origin = sample["id"].origin();
        // The standard loader is expanded from a small document made here, which carries the
        // origin of the sample's id.
        const Value::Map standard = {
            {"use", Value("theme/loader", origin)}, {"bundle", sample["bundle"]}, {"title", sample.required("title")}};
        const Value loader = Expander::expandFile(studio_.content(), {standard, origin});
        nodes = loader.find("node") ? loader["node"] : loader["nodes"];
    }
    addPackagedScene(scenePath, nodes, kLoaderOrder);
}

void Planner::addPackagedScene(const std::string& path, const Value& nodes, double order) {
    FileSet files;
    // Compiling adds the scene's media to `files`, so the scene and what it uses are packaged
    // together.
    files.emplace(path + ".json", SceneCompiler(studio_, files).compileScene(nodes));
    addPackaged(files);
    // The listed path leaves out "packaged/", which `addPackaged` puts before the file's own path.
    product_.scenes.push_back({order, path + ".json"});
}

void Planner::addPackaged(const FileSet& files) {
    for (const auto& [path, media] : files) {
        // A path that is already there is kept, so media shared by two scenes is added once.
        product_.files.emplace(std::string(kPackaged) + path, media);
    }
}

void Planner::addDeclaredFiles(const Value& files) {
    for (const auto& [written, recipe] : files.map()) {
        // The platform is filled in first, so the check sees the final path.
        const std::string path = outputPath(replaceAll(written, "{platform}", platformName_), recipe);
        product_.files.emplace(path, studio_.file(path, recipe));
    }
}

void Planner::listSample(const std::string& command, const Value& sample) {
    // Columns are the command, the controller and the title. A sample without a controller or
    // title fails here.
    product_.sampleLine =
        join({command, sample.required("controller").toText(), sample.required("title").toText()}, "\t");
}

Value Planner::withUploads(Value value) {
    // Text that already starts with /Uploads is left as it stands; "/Uploads/a.mp3" would
    // otherwise be taken for a sound because of its ending.
    const bool isUpload = value.isText() && value.text().starts_with("/Uploads");
    if (!isUpload && (isPictureRecipe(value) || SoundRecipe::recognises(value))) {
        Media upload = isPictureRecipe(value) ? studio_.png(value) : studio_.sound(value, "mp3");
        // Cleaned before the path is built, so the file and the address in the document agree.
        upload.name = addressName(upload.name);
        const std::string path = upload.path("/Uploads");
        product_.files.emplace("server" + path, upload);
        // The recipe is replaced by its address, without the "server" folder in which the file is
        // kept.
        return path;
    }
    if (value.isList()) {
        for (Value& item : value.editList()) {
            // Recipes are found at any depth, since lists and maps go through the same method. The
            // value was passed by copy, so the caller's document is not changed.
            item = withUploads(item);
        }
    } else if (value.isMap()) {
        for (auto& entry : value.editMap()) {
            entry.second = withUploads(entry.second);
        }
    }
    return value;
}

} // namespace pack
