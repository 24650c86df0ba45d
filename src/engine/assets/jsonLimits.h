#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMaxJsonBytes = std::size_t{2} << 20;
inline constexpr int kMaxJsonNesting = 128; ///< Of brackets; a node and its list of children make two.
inline constexpr int kMaxJsonKeys = 1000;   ///< In one map. A parser that keeps their order compares each with all.

/// Why a text from outside is not to be parsed; nothing when it is within the limits.
std::optional<std::string> excessOfJson(std::string_view json);

} // namespace engine
