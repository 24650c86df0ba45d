#pragma once

#include "pack/data/Value.h"

namespace pack {

/// Reads one YAML document. Only true and false are truth values, and a repeated key is an error. Expressions and
/// question marks need no quotes, even inside `[...]` and `{...}`.
Value parseYaml(std::string_view yaml, const std::string& fileName);

} // namespace pack
