#pragma once

#include "engine/Engine.h"

/// Everything above the engine: the framework, the lessons and the games. They use the engine's names unqualified.
namespace lessons {
using namespace engine;
} // namespace lessons
