#pragma once

namespace bench {

inline constexpr int kSprites = 500;
/// So many frames of them are recorded and timed.
inline constexpr int kSpriteFrames = 180;

/// Strews the running player's stage with small pictures that move to and fro without end.
void addTweenedSprites(int count);

} // namespace bench
