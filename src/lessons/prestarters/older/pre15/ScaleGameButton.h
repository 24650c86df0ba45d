#pragma once

#include "lessons/prestarters/older/kit/relays.h"

namespace lessons::pre15 {

/// A button that grows under the pointer, whichever lesson it stands in, and names "rollOverSound" as it is left.
class ScaleGameButton final : public older::HoverButton {};

} // namespace lessons::pre15
