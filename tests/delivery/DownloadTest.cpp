#include "delivery/Download.h"
#include "delivery/SlowNetwork.h"
#include "engine/net/storage.h"
#include "server/SampleServer.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::IsEmpty;

constexpr const char* kBar = "[{name: Bar, Image: {}, ProgressBar: {fill: .}}]";

void runToItsEnd(Playtest& child, Routine download) {
    const RunningRoutine running = child.find<ProgressBar>().run(std::move(download));
    child.until([&] { return !running.isActive(); });
}

/// Downloads whatever the server answers into that folder and file.
void fetch(Playtest& child, const std::string& folder, const std::string& fileName) {
    runToItsEnd(child, Download().DownloadVideo(child.server().url() + "file", fileName, folder));
}

TEST(Download, StoresAFileOnceAndForAll) {
    auto child = Playtest::fixture(kBar);
    for (const char* edition : {"first", "second"}) {
        child.server().setHandler([edition](const auto&, server::Reply& reply) { reply = {.body = edition}; });
        fetch(child, storage::pathOf("video/unit1/"), "cat.mp4");
    }
    EXPECT_EQ(platform::openFolder(child.storageFolder())->read("video/unit1/cat.mp4"), "first");
    EXPECT_EQ(child.requests().size(), 1U);
}

TEST(Download, AFailureLeavesNothingBehindAndIsTriedAgain) {
    const server::Reply failures[] = {
        {.status = 404, .body = "not found"},
        {.body = "the first half", .announcedLength = 28},
        {.status = 302, .location = "file:///etc/hostname"},
    };
    auto child = Playtest::fixture(kBar);
    for (const server::Reply& failure : failures) {
        child.server().setHandler([failure](const auto&, server::Reply& reply) { reply = failure; });
        fetch(child, storage::pathOf("video/"), "cat.mp4");
        EXPECT_THAT(child.services().storage->list(), IsEmpty()) << failure.status;
    }
    EXPECT_EQ(child.requests().size(), std::size(failures));
}

TEST(Download, AFileThatCannotBeWrittenIsAFailedDownload) {
    auto child = Playtest::fixture(kBar);
    child.server().setHandler([](const auto&, server::Reply& reply) { reply = {.body = "film"}; });
    storage::write("video", "a file where the folder should be");
    fetch(child, storage::pathOf("video/"), "cat.mp4");
    EXPECT_THAT(child.services().storage->list(), testing::ElementsAre("video"));
}

TEST(Download, NamesThatLeadOutOfStorageAreRefusedBeforeAnyRequest) {
    const platform::TemporaryFolder home;
    const std::string inside = home.path() + "/storage";
    platform::openFolder(home.path())->write("secret", "kept");
    auto child = Playtest::fixture(kBar, {.storage = inside});
    child.expectError("inside the storage folder");
    const std::pair<std::string, std::string> escapes[] = {{inside + "/../", "cat"},
                                                           {inside + "/video/", "../../cat"},
                                                           {inside + "-twin/", "cat"},
                                                           {home.path() + "/", "cat"}};
    for (const auto& [folder, fileName] : escapes) {
        fetch(child, folder, fileName);
    }
    EXPECT_EQ(child.errors().size(), std::size(escapes));
    EXPECT_THAT(child.requests(), IsEmpty());
    EXPECT_FALSE(storage::read("../secret"));
    EXPECT_FALSE(storage::remove(home.path() + "/secret"));
    EXPECT_THAT(platform::openFolder(home.path())->list(), testing::ElementsAre("secret"));
}

TEST(Download, FillsTheBarToNinetyFiveAndIsAbortedWithItsRunner) {
    SlowNetwork network;
    auto child = Playtest::fixture(kBar, network.options());
    ProgressBar& bar = child.find<ProgressBar>();
    Download download;
    bar.run(download.DownloadVideo("http://content/cat.mp4", "cat.mp4", storage::pathOf("video/"), bar));
    for (const auto& [progress, percent] : {std::pair{0.25F, 24.0F}, {0.5F, 48.0F}, {1.0F, 95.0F}}) {
        network.response.progress = progress;
        child.frames();
        EXPECT_EQ(bar.percent(), percent);
        EXPECT_EQ(download.ValueProcess, percent);
    }

    child.call("ComBackGame");
    network.deliver("film");
    child.wait(1);
    EXPECT_EQ(network.openRequests, 0);
    EXPECT_FALSE(storage::exists("video/cat.mp4"));
}

} // namespace
} // namespace lessons
