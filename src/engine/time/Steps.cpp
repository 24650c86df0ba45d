/*
 * Adds up the waits and schedules each call with the total delay so far.
 */
#include "engine/time/Steps.h"

#include "engine/tween/Tween.h"

namespace engine {

Steps& Steps::wait(float seconds) {
    elapsed_ += seconds;
    return *this;
}

Steps& Steps::then(std::function<void()> call) {
    callAfter(owner_, elapsed_, std::move(call));
    return *this;
}

} // namespace engine
