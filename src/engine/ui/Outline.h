#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rim round its node's image, made of tinted copies drawn behind it. A disabled one is not drawn. A label has an
/// outline of its own.
class Outline final : public Component {
public:
    static void describe(Schema& schema);

    Color color{0, 0, 0};
    float width = 3; ///< In the node's units.
};

} // namespace engine
