#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The two faces of a loading screen: the progress bar, and a friendly sentence for when no lesson came of it.
class LoadingScreen final : public Component {
public:
    static void describe(Schema& schema);

    /// Logs why a load has ended without a lesson. A loading screen on or below `loading` tells the child.
    static void reportFailure(Ref<Node> loading, std::string_view reason);

    Ref<Node> waiting;
    Ref<Node> failure; ///< Authored hidden.
};

} // namespace lessons
