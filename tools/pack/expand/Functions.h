#pragma once

#include "pack/data/Value.h"

namespace pack {

class Content;

using Function = Value (*)(const Value::List& arguments, const Content& content);

/// The function of that name that expressions can call. Throws when there is none that takes so many arguments.
Function findFunction(const std::string& name, size_t argumentCount);

} // namespace pack
