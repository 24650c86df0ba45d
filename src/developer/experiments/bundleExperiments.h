#pragma once

#include "core/Prelude.h"
#include "engine/net/BundleFetch.h"

// An address that begins with "/" lies on the test server: the host's setting "testServer", or else its "service".
namespace lessons::developer {

/// Fetches a bundle when its scene starts, makes an object from one of its templates and closes it again.
class BundleExperiment : public Component {
public:
    static void describe(Schema& schema);

    std::string AssetName = "cube";

protected:
    /// `mainName` is the `AssetName` that asks for the bundle's main template. `complaint` goes before a fetch's error.
    Routine createFrom(BundleFetch fetch, std::optional<std::string> mainName = {},
                       std::string complaint = "cannot fetch the bundle: ");

private:
    void onStart() override { run(experiment()); }
    virtual Routine experiment() = 0;
};

/// Through the download cache, with a version that the scene chooses.
class TestLoad final : public BundleExperiment {
public:
    TestLoad() { AssetName = "gameprefab01"; }
    static void describe(Schema& schema);

    int version = 0;
    std::string url = "/version03/Android/exam/";

private:
    Routine experiment() override;
};

/// From the packaged files.
class LoadAssetBundleLocal final : public BundleExperiment {
private:
    Routine experiment() override;
};

/// From an address.
class NetExperiment : public BundleExperiment {
public:
    static void describe(Schema& schema);

    std::string address = "/cube";
};

/// Through the download cache, as version 1.
class LoadAssetBundleNet final : public NetExperiment {
private:
    Routine experiment() override;
};

/// Afresh every time.
class LoadAssetBundleNetNonCache final : public NetExperiment {
private:
    Routine experiment() override;
};

} // namespace lessons::developer
