#pragma once

#include "core/Prelude.h"

namespace lessons::typegame {

/// The tick or the cross that grows on a tapped answer and shrinks away again. They are the first two images below it.
class check final : public Component {
public:
    void View(bool isView);
    void Smile() { View(true); }
    void Sad() { View(false); }
    void None();

    /// Becomes a child of `answer`, at that local position.
    void pinTo(Ref<Node> answer, Vec3 place);
    /// Waits on `page`, out of sight.
    void park(Ref<Node> page);

private:
    void onCreate() override;
    void onStart() override { None(); }

    List<Ref<Node>> _transforms;
};

} // namespace lessons::typegame
