#pragma once

#include "delivery/Loading.h"

namespace lessons {

/// The two faces of a loading screen: the progress bar, and a friendly sentence for when no lesson came of it.
class LoadingScreen final : public Component {
public:
    static void describe(Schema& schema);

    /// Makes the packaged loading screen a child of `loader`. A mascot that was there before is removed, and returned.
    static Ref<Loading> putUp(Node& loader);
    /// Logs why a load has ended without a lesson. A loading screen on or below `loading` tells the child.
    static void reportFailure(Ref<Node> loading, std::string_view reason);

    Ref<Node> waiting;
    Ref<Node> failure; ///< Authored hidden.
};

} // namespace lessons
