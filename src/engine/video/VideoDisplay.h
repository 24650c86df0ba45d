#pragma once

#include "engine/ui/Graphic.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

/// Shows a player's picture in its node's rectangle, and nothing while the player has none.
class VideoDisplay final : public Graphic {
public:
    enum class Fit { Contain, Stretch, Cover };

    static void describe(Schema& schema);

    void draw(Painter& painter) override;

    Ref<VideoPlayer> player; ///< When the scene names none, the one on this node.
    Fit fit = Fit::Contain;  ///< In scenes: contain, stretch or cover.

private:
    void onCreate() override;
};

} // namespace engine
