#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>

namespace engine {

class PictureData;

/// A shared picture: PNG, JPEG or SVG, decoded when it is first needed. Pictures compare by identity.
class Picture {
public:
    Picture() = default;
    /// Always a new picture.
    static Picture fromBytes(std::string name, std::string bytes);

    explicit operator bool() const { return data_ != nullptr; }
    friend bool operator==(const Picture&, const Picture&) = default;

    /// Its file's name without folder or extension; empty for no picture.
    const std::string& name() const;
    /// In pixels; zero when there is none or it does not decode.
    Vec2 size() const;
    bool decodes() const;

    /// For the renderer and for caches.
    const std::shared_ptr<PictureData>& data() const { return data_; }
    explicit Picture(std::shared_ptr<PictureData> data) : data_(std::move(data)) {}

private:
    std::shared_ptr<PictureData> data_;
};

} // namespace engine
