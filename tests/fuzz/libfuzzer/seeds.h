#pragma once

#include <string>
#include <vector>

// The inputs that fuzzing starts from, made of the packed samples.
namespace fuzz {

using Seeds = std::vector<std::string>;

/// Small bundles, each with one picture or sound of the samples and a scene that shows or plays it.
Seeds bundleSeeds();
/// The samples' scenes, and a small scene for every component.
Seeds sceneSeeds();
Seeds quizSeeds();
Seeds textSeeds();
/// The samples' smaller videos.
Seeds videoSeeds();

} // namespace fuzz
