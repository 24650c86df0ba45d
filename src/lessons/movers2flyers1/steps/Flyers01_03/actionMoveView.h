#pragma once

#include "core/Prelude.h"

namespace lessons::flyers0103 {

/// A window that shows a question's picture for a while.
class actionMoveView final : public Component {
public:
    static void describe(Schema& schema);

    void playGame(int stt);

    List<Ref<Node>> actions;
    Ref<Node> window;
    float Delay = 3; ///< Seconds that a picture stays.

private:
    void onCreate() override;
};

} // namespace lessons::flyers0103
