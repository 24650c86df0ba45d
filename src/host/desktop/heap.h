#pragma once

#include <malloc.h>

namespace desktop {

/// Call it before any thread starts. With a heap each, the threads that decode pictures keep some 8 MiB that they have
/// freed and nobody else can use. And a block of a quarter of a mebibyte or more, as a decoded picture is, goes back
/// to the system when it is freed: left to itself, the C library raises that bound to the largest block freed so far,
/// and a picture that is decoded and let go stays in the heap, counted as the program's, until the program ends.
inline void keepHeapSmall() {
    constexpr int kLeastBlockOfItsOwn = 256 * 1024;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLeastBlockOfItsOwn);
}

} // namespace desktop
