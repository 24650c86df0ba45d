/*
 * Keeps a surface's pixels on one texture, refilled only after an edit or a change of size.
 */
#include "engine/draw/Surface.h"

namespace engine {

const Sheet* Surface::sheetOn(platform::Display& display) {
    if (pixels_.pixels.empty()) {
        return nullptr;
    }
    if (!sheet_ || sheet_->texture().size() != pixels_.size) {
        sheet_.emplace(display.createBlankTexture(pixels_.size), true);
        // The new texture starts blank, so it must be filled even without an edit.
        changed_ = true;
    }
    if (changed_) {
        sheet_->texture().update(pixels_);
        sheet_->restamp();
        changed_ = false;
    }
    return &*sheet_;
}

} // namespace engine
