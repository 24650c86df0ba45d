#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Errors = std::vector<std::string>;

/// One way for outside data to reach the player. Whatever the input, `run` returns soon, with the errors logged.
struct Target {
    std::string_view name;
    Errors (*run)(std::string_view input);
};

/// Opens a zip and plays its first scene.
Errors playBundle(std::string_view zip);
/// Plays a scene, with a stand-in for every picture and sound that it names.
Errors playScene(std::string_view json);
/// Plays the game that a document asks for, with a stand-in for every picture and sound that it names.
Errors playQuiz(std::string_view json);
/// Lays a rich text out in labels of several shapes, and draws them.
Errors showText(std::string_view text);
/// Plays a stored video on a screen, with sound. Its refusal counts as an error.
Errors playVideo(std::string_view mp4);

inline constexpr Target kTargets[] = {
    {"bundle", playBundle}, {"scene", playScene}, {"quiz", playQuiz}, {"text", showText}, {"video", playVideo}};

} // namespace fuzz
