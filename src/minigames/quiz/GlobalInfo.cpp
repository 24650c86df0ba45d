/*
 * Builds the service's addresses from a host setting, read anew on each call.
 */
#include "minigames/quiz/GlobalInfo.h"

#include "engine/Host.h"

namespace lessons {

std::string GlobalInfo::Domain() {
    constexpr std::string_view kSampleServer = "http://127.0.0.1:8080";
    const std::string address = engine::host::setting("service", kSampleServer);
    // For slashes alone, npos + 1 wraps to 0 and leaves an empty string.
    return address.substr(0, address.find_last_not_of('/') + 1);
}

std::string GlobalInfo::RootAPI() {
    return Domain() + "/Api/J6_ServiceApp/ApiGetDataById?id=";
}

} // namespace lessons
