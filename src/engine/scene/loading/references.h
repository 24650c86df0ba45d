#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Node;

/// The nodes that a reference written on `from` stands for: one, none, or for a path with "*" any number.
/// docs/authoring.md gives the rules.
std::vector<Node*> resolveReference(Node& from, std::string_view reference);
/// Also adds to `steps` the number of nodes that it looked at.
std::vector<Node*> resolveReference(Node& from, std::string_view reference, int& steps);

} // namespace engine
