#pragma once

#include "delivery/bundleSteps.h"

namespace lessons {

/// Has a `DownloadWithHttpClient` on its node fetch a lesson's bundle, and loads the first scene of whatever bundle is
/// announced, for as long as it lives.
class MemoryLoader : public Component {
public:
    std::string _sub;    ///< The bundle's folder below the server's address.
    std::string _bundle; ///< Its file name.

protected:
    void fetch(Ref<Node> loading);

    Ref<ProgressBar> bar_; ///< Without one, it takes the loading screen's.

private:
    virtual void onArrival() {}
    /// Only a loader whose node outlives its scene gets this far.
    virtual void onEntry() {}

    Routine download();
    void onItem(const Payload& payload);
    Routine enter(std::shared_ptr<Bundle> bundle);

    Ref<Node> loading_;
};

/// Is started like a `LoadOffline`, and ends with its loader scene.
class LoadByHttpClient final : public MemoryLoader {
public:
    void begin(Ref<Node> load, std::string link, std::string sub, std::string bundle);

    Ref<Node> _load;
    std::string _link; ///< Where the bundle would lie in storage. Not used.

private:
    void onEntry() override;
};

/// Starts with its scene, and outlives it.
class LoadSynWithHttpClient final : public MemoryLoader {
public:
    static void describe(Schema& schema);

    std::string folderBundle; ///< Ends in "/".
    Ref<Node> load;

private:
    void onStart() override;
    void onArrival() override { showPercent(bar_, kWholeBar); }
};

} // namespace lessons
