#pragma once

#include "engine/draw/DrawList.h"

namespace engine {

/// Pixels that change, such as a video's frames or what a child paints. They are drawn as they are: give clear pixels
/// the colour of the ink beside them.
class Surface {
public:
    Surface() = default;
    explicit Surface(platform::Picture pixels) : pixels_(std::move(pixels)) {}

    const platform::Picture& pixels() const { return pixels_; }
    /// For writing. Ask again after each drawing, or the change does not show.
    platform::Picture& edit() {
        changed_ = true;
        return pixels_;
    }

    /// For the painter: the pixels as they are now, on the display. Null when there are none.
    const Sheet* sheetOn(platform::Display& display);

private:
    platform::Picture pixels_;
    std::optional<Sheet> sheet_;
    bool changed_ = true;
};

} // namespace engine
