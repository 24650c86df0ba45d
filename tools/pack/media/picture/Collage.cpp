/*
 * Builds layered pictures from a recipe and draws them as they stand at a given moment. The
 * constructor turns the recipe into layers measured in pixels, Painted draws each layer's pictures
 * once, and frame() places those drawings on a fresh canvas. Layers are painted in list order,
 * with a backdrop picture first, the recipe's layers next and the caption on top. Positions count
 * from the middle of the canvas, and y grows upwards.
 */
#include "pack/media/picture/Collage.h"

#include "pack/media/picture/Painting.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace pack {

using platform::Picture;
using platform::Rgba;

namespace {

constexpr Rgba kInk{0x33, 0x3A, 0x66, 0xFF};
constexpr double kCaptionHeight = 0.11; ///< Of the whole.
constexpr double kCaptionY = -0.38;     ///< Of the whole, from the middle.
constexpr double kBobSeconds = 1.6;
constexpr double kPicturesPerSecond = 4;
constexpr int kLargestSide = 4096;

// Six digits get "ff" appended so that both forms parse as eight: "#333a66" becomes 0x333A66FF and
// splits, from the top byte down, into 0x33, 0x3A, 0x66 and an alpha of 0xFF. Comparing the end
// pointer catches a stray character, at which parsing stops early.
Rgba readColour(const Value& colour) {
    const std::string hex = colour.text().size() == 7 ? colour.text() + "ff" : colour.text();
    const char* end = hex.data() + hex.size();
    uint32_t bits = 0;
    if (hex.size() != 9 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) {
        colour.failExpecting("\"#rrggbb\" or \"#rrggbbaa\"");
    }
    return {uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
}

std::pair<double, double> readPair(const Value& pair) {
    if (!pair.isList()) {
        return {pair.number(), pair.number()};
    }
    if (pair.list().size() != 2) {
        pair.failExpecting("two numbers");
    }
    return {pair.list()[0].number(), pair.list()[1].number()};
}

// A layer without pictures is a text, in kInk unless it has a colour. On a picture, a colour
// replaces the picture's own colours and leaves its shape.
std::vector<Picture> paint(const Collage::Layer& layer) {
    if (layer.pictures.empty()) {
        return {drawText(layer.text, int(layer.height), int(layer.width), layer.colour.value_or(kInk))};
    }
    std::vector<Picture> pictures;
    for (const Media& media : layer.pictures) {
        const platform::Bytes file = media.make();
        const platform::PixelSize natural = naturalSize(file);
        pictures.push_back(drawAtSize(file, fitted(natural, layer.width, layer.height, layer.covers)));
        if (layer.colour) {
            fillShape(pictures.back(), *layer.colour);
        }
    }
    return pictures;
}

} // namespace

Collage::Collage(const Value& recipe, platform::PixelSize size, double scale, const Studio& studio)
    : size_(size), scale_(scale), key_(recipe.toJson()) {
    const double width = size.width;
    const double height = size.height;
    const Value& backdrop = recipe["backdrop"];
    if (backdrop.isText() && backdrop.text().starts_with('#')) {
        ground_ = readColour(backdrop);
    } else if (!backdrop.isNull()) {
        layers_.push_back({.pictures = {studio.picture(backdrop)}, .width = width, .height = height, .covers = true});
    }
    for (const Value& layer : recipe["layers"].list()) {
        addLayer(layer, studio);
    }
    if (const Value& caption = recipe["caption"]; !caption.isNull()) {
        layers_.push_back(
            {.text = caption.toText(), .y = height * kCaptionY, .width = width, .height = height * kCaptionHeight});
    }
    // The recipe's JSON names pictures without their contents, so their keys are added to let a
    // changed picture change the collage's key.
    for (const Layer& layer : layers_) {
        for (const Media& picture : layer.pictures) {
            key_ += picture.key;
        }
    }
}

void Collage::addLayer(const Value& recipe, const Studio& studio) {
    recipe.allowKeys({"picture", "talking", "text", "color", "at", "size", "bob", "start"});
    const auto [x, y] = recipe.find("at") ? readPair(recipe["at"]) : std::pair(0.0, 0.0);
    const platform::PixelSize size = readSize(recipe.required("size"));
    Layer layer{.x = x * scale_,
                .y = y * scale_,
                .width = size.width * scale_,
                .height = size.height * scale_,
                .bob = recipe.numberOr("bob", 0) * scale_,
                .start = recipe.numberOr("start", 0)};
    if (recipe.find("color")) {
        layer.colour = readColour(recipe["color"]);
    }
    if (recipe.find("text")) {
        layer.text = recipe["text"].toText();
        // One number as the size limits the height of the text, which may then run as wide as the
        // canvas. That width is in pixels already and must not be scaled.
        layer.width = recipe["size"].isList() ? layer.width : size_.width;
    } else if (const Value& picture = recipe.required("picture"); picture.isList()) {
        for (const Value& frame : picture.list()) {
            layer.pictures.push_back(studio.picture(frame));
        }
    } else {
        layer.pictures.push_back(studio.picture(picture));
    }
    if (recipe.find("talking")) {
        // Added after the resting picture, because frame() uses the loudness flag as an index.
        layer.pictures.push_back(studio.picture(recipe["talking"]));
        layer.talks = true;
    }
    layers_.push_back(std::move(layer));
}

// Keeps a reference to the collage, which must outlive this object. The drawn layers match the
// collage's layers index for index.
Collage::Painted::Painted(const Collage& collage) : collage_(collage) {
    for (const Layer& layer : collage.layers_) {
        layers_.push_back(paint(layer));
    }
}

Picture Collage::Painted::frame(double seconds, bool voiceIsLoud) const {
    Picture canvas(collage_.size_, collage_.ground_);
    for (size_t i = 0; i < layers_.size(); ++i) {
        const Layer& layer = collage_.layers_[i];
        if (seconds < layer.start) {
            continue;
        }
        // Wraps around: at 0.8 seconds the turn is 3, which for three pictures means the first
        // again.
        const size_t turn = layer.talks ? voiceIsLoud : static_cast<size_t>(seconds * kPicturesPerSecond);
        const Picture& picture = layers_[i][turn % layers_[i].size()];
        // The bob peaks at 0.4 seconds, a quarter of its period. The lift is subtracted below
        // because pixel rows count downwards.
        const double lift = layer.y + layer.bob * std::sin(2 * std::numbers::pi * seconds / kBobSeconds);
        paintOver(canvas, picture, int(std::lround((canvas.size.width - picture.size.width) / 2.0 + layer.x)),
                  int(std::lround((canvas.size.height - picture.size.height) / 2.0 - lift)));
    }
    return canvas;
}

platform::PixelSize readSize(const Value& size) {
    const auto [width, height] = readPair(size);
    // Checked before the fraction is dropped, so no side becomes 0. A layer's size comes here
    // unscaled, so the limits apply to the recipe's numbers.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        size.failExpecting("a size from 1 to " + std::to_string(kLargestSide));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

} // namespace pack
