#pragma once

#include "core/widgets/createBall.h"

namespace lessons::flyers01_05 {

/// The route map's word balloons: as `createBall`, but every balloon keeps the template's name, so that the lesson
/// knows a balloon from a place on the map.
class BallChoin final : public createBall {
public:
    BallChoin() { namesAfterWords_ = false; }
    static void describe(Schema& schema) { createBall::describe(schema); }
};

} // namespace lessons::flyers01_05
