#pragma once

#include "platform/Files.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The files that the player keeps between runs. A path either begins with `folder()` or is relative to it. One that
// leads anywhere else is refused with an error in the log: it reads as absent and cannot be written or removed.
namespace engine::storage {

const std::string& folder();
/// `folder()`, a "/" and that path.
std::string pathOf(std::string_view relative);
/// The tidied path below `folder()`; empty when it is refused.
std::optional<std::string> relativePath(std::string_view path);

bool exists(std::string_view path);
std::optional<std::string> read(std::string_view path);
/// Makes the folders that it needs. Whatever happens, the file is either as it was or complete. A failure, such as a
/// full disk, is logged as a warning and gives false.
bool write(std::string_view path, std::string_view content);
/// The same, a piece at a time; see `platform::FileWriter`. Empty, and logged as `write` logs, when it cannot begin.
std::unique_ptr<platform::FileWriter> startWriting(std::string_view path);
/// False when there was no such file.
bool remove(std::string_view path);
/// Removes every file below that folder, at any depth.
void removeBelow(std::string_view folder);

} // namespace engine::storage
