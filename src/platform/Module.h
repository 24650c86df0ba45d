#pragma once

#include <string_view>

namespace platform {

/// The function `entry` of a module of ours, which is looked for beside the program and then wherever the system keeps
/// libraries. The module stays for the life of the process. Throws `Error`, with `purpose` in its message.
void* loadModuleEntry(const char* fileName, const char* entry, std::string_view purpose);

} // namespace platform
