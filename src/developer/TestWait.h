#pragma once

#include "core/Prelude.h"

namespace lessons::developer {

/// Stands in for the host: it starts ten lessons in turn, and returns to the idle scene between them.
class TestWait final : public Component {
public:
    static void describe(Schema& schema);

    void ComBackGame();

private:
    void onStart() override;
    void beginSchedule();
};

} // namespace lessons::developer
