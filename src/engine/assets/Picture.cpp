/*
 * Passes each question on to the shared PictureData, or answers for an empty picture itself.
 */
#include "engine/assets/Picture.h"

#include "engine/assets/PictureData.h"

namespace engine {

Picture Picture::fromBytes(std::string name, std::string bytes) {
    return Picture(std::make_shared<PictureData>(std::move(name), std::move(bytes)));
}

const std::string& Picture::name() const {
    // Static, because the reference returned must outlive the call.
    static const std::string none;
    return data_ ? data_->name() : none;
}

Vec2 Picture::size() const {
    const platform::PixelSize size = data_ ? data_->size() : platform::PixelSize{};
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

// The first call may decode the picture on the calling thread.
bool Picture::decodes() const {
    return data_ && data_->decodes();
}

} // namespace engine
