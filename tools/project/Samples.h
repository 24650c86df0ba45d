#pragma once

#include <string>
#include <vector>

namespace project {

/// A packed sample, and the host call that launches it.
struct Sample {
    std::string operation; ///< "callGame" or "LoadGame".
    std::string id;
    std::string controller;
};

/// In the order that `pack` listed them; none before it has run.
std::vector<Sample> samples();

} // namespace project
