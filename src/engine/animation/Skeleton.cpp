#include "engine/animation/Skeleton.h"

namespace engine {

ENGINE_COMPONENT(Skeleton, "Skeleton");

void Skeleton::describe(Schema& schema) {
    Animated::describe(schema);
    schema.operation("play", &Skeleton::playAsAuthored);
    schema.operation("stop", &Skeleton::stop);
}

void Skeleton::onCreate() {
    if (currentIndex() < 0 && !start_.empty()) {
        play(start_);
    }
}

} // namespace engine
