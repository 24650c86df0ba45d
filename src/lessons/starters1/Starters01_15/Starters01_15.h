#pragma once

#include "templates/itemevent/ShootingLesson.h"

namespace lessons::starters0115 {

/// The shooting lesson with a ball: it aims longer, and steps on sooner. The picture of the last shot stays until the
/// next tap.
class Starters01_15 final : public ShootingLesson {
public:
    Starters01_15();
};

} // namespace lessons::starters0115
