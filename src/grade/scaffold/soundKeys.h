#pragma once

#include "core/Prelude.h"

// The keys by which the primary-grade lessons ask for sounds. Each key's text is its name.
namespace lessons::grade {

inline constexpr const char* S_INSTRUCTION = "S_INSTRUCTION";
inline constexpr const char* S_BACKGROUND = "S_BACKGROUND"; ///< In no table: the music is a field of its own.
inline constexpr const char* S_FAIL = "S_FAIL";
inline constexpr const char* S_GAME_OVER = "S_GAME_OVER";
inline constexpr const char* S_GUIDE = "S_GUIDE";
inline constexpr const char* S_SHOW_OBJECT = "S_SHOW_OBJECT";
inline constexpr const char* S_TRUE = "S_TRUE";
inline constexpr const char* S_WIN = "S_WIN";
inline constexpr const char* S_BREAK_BALL = "S_BREAK_BALL";
inline constexpr const char* S_CHUAN = "S_CHUAN"; ///< A sentence is complete.
inline constexpr const char* S_XE = "S_XE";       ///< Someone arrives.
inline constexpr const char* S_0Y = "S_0Y";
inline constexpr const char* S_0N = "S_0N";

/// A key's position is that of its clip in the scene's list.
using SoundKeys = List<std::string>;

/// The seven effects that every lesson has, `S_INSTRUCTION` to `S_WIN`, and then its own.
SoundKeys effectKeys(const SoundKeys& own = {});
/// The voices "S_first" to "S_last", and then the others.
SoundKeys voiceKeys(int first, int last, const SoundKeys& others = {});

} // namespace lessons::grade
