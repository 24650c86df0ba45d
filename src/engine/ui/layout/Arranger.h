#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Sizes or places nodes before every drawing, inner arrangers before outer ones. Disabling one leaves things as they
/// were when it last ran.
class Arranger : public Component {
public:
    static void describe(Schema& schema);

    /// Runs at once the enabled arrangers on `node` and on what is shown below it, for code that needs the places in
    /// this frame. `node` itself may be hidden.
    static void arrangeNow(Node& node);

    /// The first step on a node: may change its size.
    virtual void resize() {}
    /// The second: may move its children.
    virtual void placeChildren() {}

private:
    void onShow() override;
};

} // namespace engine
