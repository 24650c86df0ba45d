#pragma once

#include "pack/Packer.h"
#include "pack/media/Studio.h"
#include "pack/output/Ledger.h"

namespace pack {

/// Makes the menu's tile of every packed sample: a small picture of its first screen, and its title said aloud, in the
/// packaged folder "tiles" under the name that `tileName` gives. A tile is made again only when its sample changes,
/// and kept in the media cache; those of samples that are gone are removed.
void writeTiles(const Ledger& ledger, const Studio& studio, const Options& options, platform::Files& out,
                Report& report);

} // namespace pack
