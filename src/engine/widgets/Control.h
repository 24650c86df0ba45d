#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A widget that the child works with the pointer, and that can be switched off without letting the pointer through.
class Control : public Component {
public:
    static void describe(Schema& schema);

    /// Interactable, and below no canvas group that is not.
    bool canAct() const;

    bool interactable = true; ///< When false it still catches the pointer, but does not act.
};

} // namespace engine
