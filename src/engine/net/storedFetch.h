#pragma once

#include "engine/time/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// What `fetchIntoStorage` tells its caller on the way.
struct StoredFetchHooks {
    std::function<void(float)> onProgress; ///< Each frame while it is under way, from 0 to 1.
    /// Given the first bytes of a body that came whole: a reason not to keep it, or nothing.
    std::function<std::string(std::string_view)> refusalOf;
};

/// Fetches an address into a file of storage. The body goes to the file as it comes, so that memory stays flat
/// whatever its size, and the file is made lasting away from the frame. A failure leaves nothing behind and is logged
/// as a warning, so a caller learns of it by looking in storage.
Routine fetchIntoStorage(std::string url, std::string path, StoredFetchHooks hooks = {});

} // namespace engine
