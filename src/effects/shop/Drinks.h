#pragma once

#include "core/Prelude.h"

namespace lessons {

/// An item on the shop's shelf, which has a picture of every drink and shows one.
class Drinks final : public Component {
public:
    static void describe(Schema& schema);

    /// Shows only the picture whose node is named `fruit`.
    void Begin();

    std::string fruit = "orange";
    List<Ref<Image>> images;
};

} // namespace lessons
