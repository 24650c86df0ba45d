/*
 * Turns an author's description of a picture into a Media. Plain text names an emoji or a content
 * file, a map with layers is composed through Collage, and another map alters a picture that it
 * holds or refers to. Since such a reference is read by readPicture() again, alterations can be
 * nested. Raster results that need drawing are handed to the studio's cache with a function that
 * makes them, while SVG results are edited as text.
 */
#include "pack/media/picture/PictureRecipe.h"

#include "pack/data/Text.h"
#include "pack/media/picture/Collage.h"
#include "pack/media/picture/Painting.h"

namespace pack {
namespace {

constexpr std::string_view kEmojiScheme = "emoji:";

Media readText(const Value& recipe, const Content& content) {
    if (!isPictureRecipe(recipe)) {
        recipe.failExpecting("a picture: emoji:NAME or an .svg, .png or .jpg file");
    }
    if (!recipe.text().starts_with(kEmojiScheme)) {
        const Content::File& file = content.fileNamed(recipe);
        // The function refers to the content's file instead of copying it, so the file must
        // outlive the Media.
        return {stemOf(file.path), extensionOf(file.path), file.digest, [&file] { return file.bytes; }};
    }
    const std::string name = recipe.text().substr(kEmojiScheme.size());
    if (!content.emoji().has(name)) {
        recipe.fail("there is no emoji '" + name + "'" + suggestion(name, content.emoji().names()));
    }
    return Media::ofBytes(content.emoji().svg(name), name, "svg");
}

Media composed(const Value& recipe, const Studio& studio) {
    recipe.allowKeys({"name", "size", "backdrop", "layers", "caption", "shape"});
    // A scale of 1 makes the recipe's measures pixels.
    const Collage collage(recipe, readSize(recipe.required("size")), 1, studio);
    const auto shape = recipe.find("shape") ? std::optional(studio.picture(recipe["shape"])) : std::nullopt;
    // Captures copies, so it does not depend on this call's locals. The frame is the one at 0
    // seconds: bobbing layers are at rest, lists show their first picture, and layers with a later
    // start are left out.
    const auto paint = [collage, shape] {
        platform::Picture picture = Collage::Painted(collage).frame(0, false);
        if (shape) {
            // The shape is stretched to the whole picture, as cutOut() needs equal sizes.
            cutOut(picture, drawAtSize(shape->make(), picture.size));
        }
        return platform::encodePng(picture);
    };
    // The shape is applied outside the collage, so its key has to be added for a changed shape
    // file to count.
    return studio.cache().keep({"picture", "png", collage.key() + (shape ? shape->key : ""), paint});
}

Media recoloured(const Media& picture, const Value& colours) {
    if (picture.format != "svg") {
        colours.fail("only an SVG picture can be recoloured");
    }
    std::string svg = picture.make();
    // Colours are matched as plain text, so they must be spelled as in the file. The pairs work on
    // the same text in turn, and a later one also changes what an earlier one put in.
    for (const auto& [from, to] : colours.map()) {
        if (svg.find(from) == svg.npos) {
            to.fail("the picture has no colour '" + from + "'");
        }
        svg = replaceAll(svg, from, to.text());
    }
    return Media::ofBytes(svg, picture.name, "svg");
}

/// Sets an attribute of the SVG's outermost element, unless it has one that is to be kept.
void setRootAttribute(std::string& svg, const std::string& name, const std::string& value, bool keepExisting = false) {
    const size_t root = svg.find("<svg") + 4;
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string start = " " + name + "=\"";
    // A match after the first closing bracket belongs to an inner element, and no match gives
    // npos, which is larger still. Both mean that the root lacks the attribute.
    if (const size_t at = svg.find(start, root); at > svg.find('>', root)) {
        svg.insert(root, start + value + "\"");
    } else if (!keepExisting) {
        const size_t first = at + start.size();
        svg.replace(first, svg.find('"', first) - first, value);
    }
}

Media resized(const Media& picture, platform::PixelSize box, const Studio& studio) {
    platform::Bytes file = picture.make();
    const platform::PixelSize natural = naturalSize(file);
    const platform::PixelSize size = fitted(natural, box.width, box.height);
    if (picture.format != "svg") {
        return studio.cache().keep({picture.name, "png", picture.key + std::to_string(size.width),
                                    [file, size] { return platform::encodePng(drawAtSize(file, size)); }});
    }
    // Without a view box, a new width and height would change the visible area and not scale the
    // drawing. It is built from the natural size, which was measured before those attributes are
    // overwritten.
    setRootAttribute(file, "viewBox", "0 0 " + std::to_string(natural.width) + " " + std::to_string(natural.height),
                     true);
    setRootAttribute(file, "width", std::to_string(size.width));
    setRootAttribute(file, "height", std::to_string(size.height));
    return Media::ofBytes(file, picture.name, "svg");
}

Media altered(const Value& recipe, const Studio& studio) {
    recipe.allowKeys({"name", "from", "svg", "size", "recolor"});
    Media picture = recipe.find("svg") ? Media::ofBytes(recipe["svg"].text(), "drawing", "svg")
                                       : readPicture(recipe.required("from"), studio);
    if (recipe["recolor"].truthy()) {
        picture = recoloured(picture, recipe["recolor"]);
    }
    return recipe["size"].isNull() ? picture : resized(picture, readSize(recipe["size"]), studio);
}

} // namespace

Media readPicture(const Value& recipe, const Studio& studio) {
    if (!recipe.isMap()) {
        return readText(recipe, studio.content());
    }
    Media picture = recipe.find("layers") ? composed(recipe, studio) : altered(recipe, studio);
    if (recipe.find("name")) {
        picture.name = recipe["name"].toText();
    }
    return picture;
}

// A map counts by its layers or svg, or by whatever its "from" leads to, however deeply nested.
// Endings are compared exactly, so ".PNG" is not accepted.
bool isPictureRecipe(const Value& value) {
    if (value.isMap()) {
        return value.find("layers") || value.find("svg") || isPictureRecipe(value["from"]);
    }
    return value.isText() && (value.text().starts_with(kEmojiScheme) || value.text().ends_with(".svg") ||
                              value.text().ends_with(".png") || value.text().ends_with(".jpg"));
}

} // namespace pack
