#pragma once

// What nearly every component needs. Widgets, physics, video, bundles and requests are included where they are used.

#include "engine/animation/Animator.h"
#include "engine/assets/packaged.h"
#include "engine/audio/AudioChannel.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RunVar.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
