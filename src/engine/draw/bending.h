#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/DrawOrder.h"

namespace engine {

/// Adds the triangles of `flat`, which `placed` has drawn as if it were not bent, to `list` in their bent shape.
/// `toTarget` leads from screen pixels to the target's.
void addBent(DrawList& list, const DrawList& flat, const PlacedGraphic& placed, const Matrix& toTarget);

} // namespace engine
