#pragma once

#include "delivery/bundleSteps.h"

namespace lessons {

/// Fetches a lesson's bundle through the download cache, and loads its first scene in place of the loader scene.
class LoadByCache final : public Component {
public:
    void begin(Ref<Node> load, std::string link);

    Ref<Node> _load;   ///< Holds the loading screen.
    std::string _link; ///< The bundle's web address.

private:
    Routine fetchAndEnter();
    Routine enter();
    void report(std::string_view phase, float percent) const;

    Ref<ProgressBar> bar_;
    float valueProcess = 0; ///< Where the fetch left the bar.
    std::shared_ptr<Bundle> myLoaded;
};

} // namespace lessons
