#pragma once

#include "engine/scene/Template.h"

#include <stdexcept>
#include <string_view>

namespace engine {

class AssetSource;
class Scene;

/// A scene or template that is refused. The message names file, node and field.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMaxSceneNodes = 10'000;
inline constexpr int kMaxListLength = 10'000;
/// How many nodes may be looked at, in all, to follow the references of one file.
inline constexpr int kMaxReferenceSteps = 20'000'000;

/// Builds a scene that is not open yet: none of its components has been called. Throws `SceneError`.
std::unique_ptr<Scene> readScene(std::string_view json, const std::string& file, std::shared_ptr<AssetSource> source);

/// A scene's file, checked and parsed: the part of reading a scene that needs nothing of the engine, and so may be done
/// on another thread.
struct ParsedScene;
/// Throws `SceneError`.
std::shared_ptr<const ParsedScene> parseScene(std::string_view json, const std::string& file);
/// As `readScene`, from a file parsed already.
std::unique_ptr<Scene> readScene(const std::shared_ptr<const ParsedScene>& parsed, std::shared_ptr<AssetSource> source);

/// Throws `SceneError`.
Template readTemplate(std::string_view json, const std::string& file, std::shared_ptr<AssetSource> source);

} // namespace engine
