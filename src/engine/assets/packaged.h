#pragma once

#include "engine/assets/Picture.h"
#include "engine/assets/Sound.h"
#include "engine/base/List.h"
#include "engine/scene/Template.h"

#include <optional>

// The read-only files that ship with the player. Templates, clips and pictures lie under "Resources/" and are named by
// their path below it, without the extension. Letter case matters. What is missing is empty, and not logged.
namespace engine::packaged {

Template findTemplate(std::string_view path);
Picture picture(std::string_view path);
Sound sound(std::string_view path);
/// Every clip of a folder, by name.
List<Sound> sounds(std::string_view folder);
List<Picture> pictures(std::string_view folder);

/// Any packaged file, by its whole path: "db.bytes".
std::optional<std::string> read(std::string_view path);

} // namespace engine::packaged
