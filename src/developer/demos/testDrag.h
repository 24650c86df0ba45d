#pragma once

#include "core/Prelude.h"

namespace lessons::developer {

/// Lays a copy of each reported item behind it on the node "Canvas", and removes the copy when a drop is reported.
class testDrag final : public Component {
private:
    void onStart() override;
    void onItem(const Payload& payload);
    void onDrop(const Payload& payload);

    Ref<Node> copy_;
};

/// Opens the input flag for a scene that has answers but no lesson to do so.
class OpenInput final : public Component {
private:
    void onStart() override;
};

} // namespace lessons::developer
