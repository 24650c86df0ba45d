#pragma once

#include "engine/base/Ref.h"

#include <functional>

namespace engine {

/// A timeline that reads from top to bottom: `steps().wait(1).then(a).wait(2).then(b)` calls a after 1 s and b after 3.
class Steps {
public:
    explicit Steps(Ref<Object> owner) : owner_(owner) {}

    Steps& wait(float seconds);
    Steps& then(std::function<void()> call);

private:
    Ref<Object> owner_;
    float elapsed_ = 0;
};

} // namespace engine
