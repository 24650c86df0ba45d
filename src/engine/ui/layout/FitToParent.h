#pragma once

#include "engine/ui/layout/Arranger.h"

namespace engine {

/// Makes its node as large as fits in the middle of its parent, keeping a shape.
class FitToParent final : public Arranger {
public:
    static void describe(Schema& schema);

    void resize() override;

    float aspect = 1; ///< Width over height.
};

} // namespace engine
