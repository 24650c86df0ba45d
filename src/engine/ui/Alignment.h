#pragma once

#include "engine/ui/Label.h"

namespace engine {

/// How much of the spare room goes to the left of what is aligned, and below it.
inline Vec2 alignmentShares(Label::Align across, Label::VerticalAlign up) {
    const auto share = [](bool atStart, bool atEnd) { return atStart ? 0 : atEnd ? 1 : 0.5F; };
    return {share(across == Label::Align::Left, across == Label::Align::Right),
            share(up == Label::VerticalAlign::Bottom, up == Label::VerticalAlign::Top)};
}

} // namespace engine
