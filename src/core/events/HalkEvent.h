#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A marker that scenes may carry. It has no behaviour.
class HalkEvent final : public Component {
public:
    static inline RunVar<Ref<HalkEvent>> instance;
    static inline RunVar<bool> onDrop;
};

} // namespace lessons
