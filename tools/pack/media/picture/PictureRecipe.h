#pragma once

#include "pack/media/Studio.h"

namespace pack {

/// A picture as an author wrote it, in the format that it comes in.
Media readPicture(const Value& recipe, const Studio& studio);

/// True for a value that can only be meant as a picture.
bool isPictureRecipe(const Value& value);

} // namespace pack
