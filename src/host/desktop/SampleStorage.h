#pragma once

#include <string>

namespace desktop {

/// The user's folder for downloads from the packed samples. It is this program's own, apart from what other servers
/// sent, and is emptied when the samples have been packed anew, since the player reuses any stored bundle.
std::string sampleStorage();

/// The user's folder for downloads from any other server. Nothing in it is ever removed.
std::string serverStorage();

} // namespace desktop
