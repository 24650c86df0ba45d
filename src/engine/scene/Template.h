#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace engine {

class Node;
struct NodeDocument;
struct Wait;

/// A tree of nodes that is not in any scene, from which copies are made.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const NodeDocument> document) : document_(std::move(document)) {}

    explicit operator bool() const { return document_ != nullptr; }

    /// Makes a copy with the template's own name and local pose: the last child of `parent`, or at the top of the
    /// active scene. Throws when the template is empty or malformed.
    Node& instantiate(Ref<Node> parent = {}) const;
    /// For a routine: waits until the lengths of the long clips and the sizes of the pictures that a copy would name
    /// are known, once a frame, and keeps them for the copies made later, so that none of them reads none for a clip
    /// that decodes or a picture that has a size, nor says again that one is missing. Reads the template once, here,
    /// for its media alone; one that is malformed is left to `instantiate` to refuse.
    Wait measured() const;

private:
    std::shared_ptr<const NodeDocument> document_;
};

} // namespace engine
