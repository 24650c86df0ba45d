#pragma once

#include "core/Prelude.h"

// The pieces of the win and game-over panels that stand in a camera's world. Each runs once, when it is first shown.
namespace lessons::sprite {

/// Stars and eggs fly to their places, two seconds apart. With a `Brige` on the node, the replay button then appears
/// and the host is told.
class win final : public Component {
public:
    static void describe(Schema& schema);

    void Begin();

    List<Ref<Node>> stars;
    List<Ref<Node>> eggs;
    Ref<Node> replay; ///< Authored hidden.

private:
    void onStart() override;

    void flyIn(const List<Ref<Node>>& prizes, void (*announce)(Node& prize));
};

/// Asks for the game-over sound.
class GameOver final : public Component {
private:
    void onStart() override;
};

/// Turns clockwise without end.
class Cricle final : public Component {
private:
    void onStart() override;
};

} // namespace lessons::sprite
