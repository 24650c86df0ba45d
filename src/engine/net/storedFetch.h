#pragma once

#include "engine/time/Routine.h"

#include <cstddef>
#include <functional>
#include <optional>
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

/// How much `fetchThroughStorage` lets through.
struct BodyLimits {
    std::size_t mostBytes;         ///< Of the whole body: a longer one is cut there, and announced longer is not begun.
    std::size_t mostBytesInAFrame; ///< What a frame takes of it: the request waits for the rest.
};

/// What `fetchThroughStorage` brought.
struct FetchedBody {
    std::optional<std::string> body; ///< The whole body, once it came and was read back.
    std::string error;               ///< Why it did not; not logged.
    bool isTooLarge = false;         ///< It was beyond its limit, which asking again would meet as well.
    /// Storage could not take it, make it whole or give it back, as when the disk is full. The body is not fetched
    /// further once that is known.
    bool storageFailed = false;
};

/// Fetches an address into memory by way of a file of storage, for a body that may be long: it goes to the file as it
/// comes, a little each frame, so that however much the server sends neither memory nor a frame holds more than the
/// limits. The file is made whole and read back on other threads, and then removed; one cut short is never kept. It
/// goes however the fetch ends, also when it ends while the file is being made whole.
Routine fetchThroughStorage(std::string url, std::string path, BodyLimits limits, FetchedBody& fetched);

} // namespace engine
