/*
 * Turns recipes into Media whose bytes are mostly made later, on demand. png() and shown() build
 * on picture(), and file() picks among them all by the recipe's keys and the extension of the
 * target. Conversions and sounds go through the cache.
 */
#include "pack/media/Studio.h"

#include "pack/media/Video.h"
#include "pack/media/picture/Painting.h"
#include "pack/media/picture/PictureRecipe.h"
#include "pack/media/sound/SoundRecipe.h"
#include "platform/Error.h"
#include "platform/Picture.h"

namespace pack {

Media Studio::picture(const Value& recipe) const {
    try {
        const auto read = [&] { return readPicture(recipe, *this); };
        // Emoji are remembered by their recipe text; `read` does the work for a text that is not
        // yet known.
        return recipe.isText() && recipe.text().starts_with("emoji:") ? emoji_.get(recipe.text(), read) : read();
    } catch (const platform::Error& error) {
        // Reports the failure at the recipe that caused it.
        recipe.fail(error.what());
    }
}

Media Studio::png(const Value& recipe) const {
    const Media source = picture(recipe);
    // Holds its own copy of `source`, since it may run long after this method has returned.
    const auto convert = [source] { return asPng(source.make()); };
    const std::string drawn = source.format == "svg" ? "drawn" : "";
    return source.format == "png" ? source : cache_.keep({source.name, "png", source.key + drawn, convert});
}

Media Studio::shown(const Value& recipe) const {
    const Media source = picture(recipe);
    return source.format == "svg" ? png(recipe) : source;
}

Media Studio::sound(const Value& recipe, const std::string& format) const {
    const SoundRecipe sound = SoundRecipe::read(recipe, content_);
    return cache_.keep(
        {sound.name, format, sound.key, [sound, format] { return sound.render().encode(format); }, sound.spoken});
}

Media Studio::file(const std::string& path, const Value& recipe) const {
    const std::string format = extensionOf(path);
    // Tested before the extension, so written text or JSON can go to a path of any kind. When both
    // keys are present, `text` wins.
    if (recipe.find("text") || recipe.find("json")) {
        recipe.allowKeys({"text", "json"});
        return Media::ofBytes(recipe.find("text") ? recipe["text"].toText() : recipe["json"].toJson());
    }
    if (format == "ogg" || format == "mp3" || format == "wav") {
        return sound(recipe, format);
    }
    // An mp4 recipe that is not a map goes on to the checks below, where it can name a finished
    // file.
    if (format == "mp4" && recipe.isMap()) {
        return readVideo(recipe, *this);
    }
    if (format == "png") {
        return png(recipe);
    }
    // The bytes of a named file are passed on unconverted. PNG paths never get here, because png()
    // has taken them above.
    if (!isPictureRecipe(recipe)) {
        return Media::ofBytes(content_.fileNamed(recipe).bytes);
    }
    if (format == "svg") {
        recipe.fail("the player shows no SVG: write " + path + " as a .png");
    }
    const Media media = shown(recipe);
    // Only PNG is converted to; for other extensions the picture must already have the right
    // format.
    if (media.format != format) {
        recipe.fail("a " + media.format + " picture cannot be written as " + path);
    }
    return media;
}

} // namespace pack
