#pragma once

#include <string>
#include <string_view>

// What lessons may ask of the application that embeds the player.
namespace engine::host {

/// Calls one of the host's methods and returns its answer. Without a listening host the answer is empty.
std::string call(std::string_view method, std::string_view text);
/// The first segment below the content server's base address and below the storage folder.
const std::string& platformName();
/// A value that the host configured, such as a service's address.
std::string setting(std::string_view name, std::string_view fallback = {});
/// Asks the host to close the player.
void quit();
/// Asks the host to turn its screen upright, if it has one that turns. The stage keeps its shape.
void turnToPortrait();

} // namespace engine::host
