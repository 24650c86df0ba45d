#pragma once

#include <set>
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

/// The names of the packed clips in which somebody speaks, as `pack` made them; none before it has run.
std::set<std::string, std::less<>> spokenClips();

} // namespace project
