#pragma once

namespace engine::input {

/// How many fingers are on the screen. Only the first of them is the pointer, and the mouse is none.
int fingerCount();

} // namespace engine::input
