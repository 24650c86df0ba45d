#pragma once

#include <malloc.h>

namespace desktop {

/// Call it before any thread starts. With a heap each, the threads that decode pictures keep some 8 MiB that they have
/// freed and nobody else can use.
inline void shareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

} // namespace desktop
