#pragma once

#include "engine/System.h"
#include "engine/base/Math.h"
#include "platform/Picture.h"

#include <optional>

#include <string>

namespace engine {

/// Shows the open scenes on the display: the stage, as large as fits, between bars.
class Renderer final : public System {
public:
    Renderer();
    ~Renderer() override;

    /// Draws and presents a frame, unless it would look like the last one. Tells whether it did. It waits for every
    /// picture to be decoded, however long that takes, and so is for tests and tools.
    bool draw();
    /// The same, but waits only a moment for pictures that are being decoded. Rather than show a frame with gaps it
    /// leaves the last one up for a few frames, so that the game and its sound go on meanwhile; after those it shows
    /// the frames without the pictures that are not in yet, or with the smaller sizes that stand in for them.
    bool drawIfReady();
    /// Whether the last frame was left up by `drawIfReady` for pictures that were still being decoded.
    bool awaitsPictures() const;
    /// Makes the next `draw` draw, as after the window was uncovered. A change of size is noticed without it.
    void invalidate();

    /// The stage as it is now, as a PNG file of `kScreenSize`, whatever the window's size.
    std::string screenshot();

    /// The last frame shown, when it was drawn only where it changed: as it was kept, and as it is when drawn whole.
    struct Redrawn {
        platform::Picture partly;
        platform::Picture wholly;
    };
    /// Right after a frame was shown, since it needs the pictures that it was drawn with. Empty after a frame that was
    /// drawn whole, or none.
    std::optional<Redrawn> lastRedrawn();

    /// From the display's pixels, y down, to screen pixels, y up. A point on the bars lies outside the stage.
    Vec2 windowToScreen(Vec2 window) const;
    Vec2 screenToWindow(Vec2 screen) const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

inline Renderer& renderer() {
    return systemOf<Renderer>();
}

} // namespace engine
