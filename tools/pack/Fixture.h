#pragma once

#include "platform/Bytes.h"

#include <string_view>

namespace pack {

/// Packs a YAML list of nodes, which may use the theme's templates and media, into a bundle whose one scene is named
/// "Fixture". The YAML may also be a map with what a sample has: `use`, `templates`, `scenes`, `bundleTemplates`.
/// Throws a `std::runtime_error` that lists the mistakes.
platform::Bytes packFixture(std::string_view yaml);

} // namespace pack
