/*
 * Checks how files and bundles travel from a server into the storage folder: stored once, written
 * as they arrive, refused when their names lead elsewhere, and leaving nothing after a failure.
 * Downloads are routines that a ProgressBar runs, so a test starts one on the bar of the fixture
 * and lets frames pass until it is no longer active. Three kinds of source take turns: the
 * fixture's own server with a handler, a server in another process for large files, and
 * SlowNetwork, whose progress the test sets by hand. Tests with a FrameTimer also judge what the
 * download cost the player.
 */
#include "delivery/Download.h"
#include "delivery/SlowNetwork.h"
#include "engine/net/BundleFetch.h"
#include "engine/net/storage.h"
#include "platform/Archive.h"
#include "project/Folders.h"
#include "server/SampleServer.h"
#include "support/Cost.h"
#include "support/Movies.h"
#include "support/Playtest.h"

#include <signal.h>

#include <cstdio>
#include <fstream>

namespace lessons {
namespace {

using testing::IsEmpty;

constexpr const char* kBar = "[{name: Bar, Image: {}, ProgressBar: {fill: .}}]";

// Returns when the routine has ended, whether it succeeded or not; callers look at the storage to
// learn which.
void runToItsEnd(Playtest& child, Routine download) {
    const RunningRoutine running = child.find<ProgressBar>().run(std::move(download));
    child.until([&] { return !running.isActive(); });
}

/// Downloads whatever the server answers into that folder and file.
void fetch(Playtest& child, const std::string& folder, const std::string& fileName) {
    // DownloadVideo takes the file name before the folder, the other way round from this function.
    // The server's address already ends in a slash.
    runToItsEnd(child, Download().DownloadVideo(child.server().url() + "file", fileName, folder));
}

/// The sample server in a process of its own, so that what it holds in memory does not count against the player.
class ServerElsewhere {
public:
    explicit ServerElsewhere(const std::string& folder) {
        // The shell prints its own process number and is then replaced by the server through exec,
        // which keeps that number. The number read below is therefore the server's and not that of
        // a shell in between.
        const std::string command = "echo $$; exec '" + project::buildFolder() + "/bin/sample-server' '" + folder + "'";
        output_ = ::popen(command.c_str(), "r");
        std::array<char, 512> line{};
        // If the command cannot be started or prints nothing, pid_ stays 0 and url_ empty; the
        // tests find this out by asserting how the address begins.
        if (output_ && std::fgets(line.data(), line.size(), output_)) {
            pid_ = std::stoi(line.data());
        }
        if (output_ && std::fgets(line.data(), line.size(), output_)) {
            // The address is the last word of the second line, without its line break. If the line
            // has no space, rfind gives npos, npos + 1 wraps round to 0, and the whole line is
            // taken.
            url_ = trimmed(std::string_view(line.data()).substr(std::string_view(line.data()).rfind(' ') + 1));
        }
    }
    ~ServerElsewhere() {
        // The signal has to come first, because pclose waits for the process to end. The check
        // matters too: kill with 0 would reach the whole process group of the test.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
        }
        if (output_) {
            ::pclose(output_);
        }
    }
    // A copy would signal the same process and close the same pipe a second time.
    ServerElsewhere(const ServerElsewhere&) = delete;
    ServerElsewhere& operator=(const ServerElsewhere&) = delete;

    const std::string& url() const { return url_; }

private:
    std::FILE* output_ = nullptr;
    int pid_ = 0;
    std::string url_;
};

TEST(Download, ALargeFileGoesToTheDiskAsItComesAndIsSyncedAwayFromTheFrame) {
    const platform::TemporaryFolder served;
    constexpr std::size_t kBytes = std::size_t{200} << 20;
    {
        // The inner scope closes the stream, so all 200 blocks of 1 MiB are in the file before the
        // server is asked for it.
        std::ofstream file(served.path() + "/large");
        const std::string block(std::size_t{1} << 20, 'x');
        for (std::size_t written = 0; written < kBytes; written += block.size()) {
            file << block;
        }
    }
    const ServerElsewhere server(served.path());
    ASSERT_THAT(server.url(), testing::StartsWith("http://"));
    const FrameTimer timer;
    Playtest child = Playtest::fixture(kBar, timer.options());
    // Declared outside the two functions below because the first one starts the routine and the
    // second one asks whether it is over.
    RunningRoutine running;
    const Cost cost = timer.costOf(
        child,
        [&] { running = child.find<ProgressBar>().run(Download().DownloadVideo(server.url() + "large", "large", "")); },
        [&] { return !running.isActive(); }, 100'000);
    // Reads the whole file into memory, which is why it comes after the measurement. A missing
    // file counts as 0 bytes.
    EXPECT_EQ(platform::openFolder(child.storageFolder())->read("large").value_or("").size(), kBytes);
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

// Wraps the waiting in a routine that a bar can run. It holds a reference, so the fetch must live
// longer than the routine.
Routine untilFetched(BundleFetch& fetch) {
    co_await fetch.finished();
}

TEST(Download, ALargeBundleOnTheCacheRoadGoesToTheDiskAsItComesAndIsSyncedAwayFromTheFrame) {
    const platform::TemporaryFolder served;
    constexpr std::size_t kBytes = std::size_t{200} << 20;
    {
        // The 200 MiB of the archive are released at the end of this scope, before anything is
        // measured.
        const std::string bundle =
            platform::writeArchive({{"bundle.json", R"({"scenes": []})"}, {"large.mp4", std::string(kBytes, 'x')}});
        std::ofstream(served.path() + "/large.zip") << bundle;
    }
    const ServerElsewhere server(served.path());
    ASSERT_THAT(server.url(), testing::StartsWith("http://"));
    const FrameTimer timer;
    Playtest child = Playtest::fixture(kBar, timer.options());
    // Empty at first so that the fetch is created within the measured part. It stands before
    // running and is therefore destroyed after it, as untilFetched needs.
    std::optional<BundleFetch> fetch;
    RunningRoutine running;
    const Cost cost = timer.costOf(
        child,
        [&] {
            fetch.emplace(server.url() + "large.zip", "1");
            running = child.find<ProgressBar>().run(untilFetched(*fetch));
        },
        [&] { return !running.isActive(); }, 100'000);
    // The dereference below relies on this: without a bundle the test stops here and prints the
    // fetch's own error.
    ASSERT_TRUE(fetch->bundle()) << fetch->error();
    const std::vector<std::string> kept = child.services().storage->list("cache");
    ASSERT_THAT(kept, testing::SizeIs(1));
    // The kept file is the archive itself, so it is larger than its one big entry.
    EXPECT_GT(platform::openFolder(child.storageFolder())->read(kept[0]).value_or("").size(), kBytes);
    // Neither the body nor the opened bundle is ever whole in memory.
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

TEST(Download, StoresAFileOnceAndForAll) {
    auto child = Playtest::fixture(kBar);
    // Both rounds ask for the same name while the server's answer changes, so a second download
    // would show in the content as well as in the number of requests.
    for (const char* edition : {"first", "second"}) {
        child.server().setHandler([edition](const auto&, server::Reply& reply) { reply = {.body = edition}; });
        fetch(child, storage::pathOf("video/unit1/"), "cat.mp4");
    }
    EXPECT_EQ(platform::openFolder(child.storageFolder())->read("video/unit1/cat.mp4"), "first");
    EXPECT_EQ(child.requests().size(), 1U);
}

TEST(Download, AFailureLeavesNothingBehindAndIsTriedAgain) {
    // One refusal, one body that ends after 14 of the 28 bytes announced, and one redirection to a
    // local file, which must not be followed.
    const server::Reply failures[] = {
        {.status = 404, .body = "not found"},
        {.body = "the first half", .announcedLength = 28},
        {.status = 302, .location = "file:///etc/hostname"},
    };
    auto child = Playtest::fixture(kBar);
    for (const server::Reply& failure : failures) {
        child.server().setHandler([failure](const auto&, server::Reply& reply) { reply = failure; });
        fetch(child, storage::pathOf("video/"), "cat.mp4");
        // The list covers the whole storage, so a partial file under another name would be found
        // too.
        EXPECT_THAT(child.services().storage->list(), IsEmpty()) << failure.status;
    }
    // One request for each failure: a fetch does not repeat itself, and an earlier failure does
    // not keep a later fetch from asking.
    EXPECT_EQ(child.requests().size(), std::size(failures));
}

TEST(Download, ADripBelowTheFloorFailsAsAStallDoesAndLeavesNothing) {
    const FrameTimer timer;
    Playtest::Options options = timer.options();
    options.adjustServices = [](platform::Services& services) {
        // The limits are shortened so that the test need not wait long. They must be in place
        // before the player starts, hence the hook in the options.
        services.http = platform::openHttp({.stallSeconds = 0.5, .slowSeconds = 0.3, .leastBytesPerSecond = 1000});
    };
    auto child = Playtest::fixture(kBar, options);
    child.server().setHandler([](const auto&, server::Reply& reply) {
        // One byte each 0.02 seconds is 50 bytes a second, far below the floor of 1000. No gap
        // comes near the 0.5 seconds of a stall, so the floor has to catch it; the whole body
        // would take a minute.
        reply = {.body = std::string(3000, 'b'), .dripBytes = 1, .dripSeconds = 0.02};
    });
    RunningRoutine running;
    const Cost cost = timer.costOf(
        child,
        [&] {
            running = child.find<ProgressBar>().run(
                Download().DownloadVideo(child.server().url() + "file", "drip.mp4", storage::pathOf("video/")));
        },
        [&] { return !running.isActive(); }, 100'000);
    // The measurement can also end at its limit, so this makes sure that the download itself gave
    // up.
    EXPECT_FALSE(running.isActive());
    EXPECT_THAT(child.warnings(), testing::Contains(testing::HasSubstr("too slow")));
    EXPECT_THAT(child.services().storage->list(), IsEmpty());
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

TEST(Download, AVideosTimeTablesAreCheckedAwayFromTheFrameAndOnesPastWhatALessonsVideoNeedsAreNotKept) {
    const std::string film = support::encoded("film.mp4", "-f lavfi -i color=red:64x36:d=1 -c:v libx264");
    const struct {
        std::uint32_t emptyRuns;
        bool isKept;
    } cases[] = {{200'000, true}, {1'000'000, false}};
    const FrameTimer timer;
    auto child = Playtest::fixture(kBar, timer.options());
    // The order matters: the warnings of both cases gather in one child, so the film that is kept,
    // and expects none, has to come first.
    for (const auto& [emptyRuns, isKept] : cases) {
        const std::string bytes = support::withEmptyTimeRuns(film, emptyRuns);
        // The handler refers to bytes, which lives as long as this pass; the download is over by
        // then.
        child.server().setHandler([&bytes](const auto&, server::Reply& reply) { reply = {.body = bytes}; });
        RunningRoutine running;
        const Cost cost = timer.costOf(
            child,
            [&] {
                running = child.find<ProgressBar>().run(
                    Download().DownloadVideo(child.server().url() + "file", "cat.mp4", storage::pathOf("video/")));
            },
            [&] { return !running.isActive(); }, 100'000);
        EXPECT_TRUE(cost.isBearable()) << emptyRuns << ": " << cost;
        EXPECT_EQ(storage::exists("video/cat.mp4"), isKept) << emptyRuns;
        EXPECT_EQ(std::ranges::count_if(child.warnings(),
                                        [](const std::string& line) {
                                            return line.find("file: it is not a whole video: its time tables") !=
                                                   std::string::npos;
                                        }),
                  isKept ? 0 : 1)
            << emptyRuns;
        RecordProperty("cost of " + std::to_string(emptyRuns), testing::PrintToString(cost));
        // A file that is already stored is not downloaded again, so the next case needs the name
        // free.
        storage::remove("video/cat.mp4");
    }
}

TEST(Download, AFileThatCannotBeWrittenIsAFailedDownload) {
    auto child = Playtest::fixture(kBar);
    child.server().setHandler([](const auto&, server::Reply& reply) { reply = {.body = "film"}; });
    // A plain file now bears the name of the folder, so the folder cannot be made and the download
    // has nowhere to write.
    storage::write("video", "a file where the folder should be");
    fetch(child, storage::pathOf("video/"), "cat.mp4");
    EXPECT_THAT(child.services().storage->list(), testing::ElementsAre("video"));
}

TEST(Download, NamesThatLeadOutOfStorageAreRefusedBeforeAnyRequest) {
    const platform::TemporaryFolder home;
    // The storage is placed one level down so that there is a folder around it, with a file in it
    // that must not be reached.
    const std::string inside = home.path() + "/storage";
    platform::openFolder(home.path())->write("secret", "kept");
    auto child = Playtest::fixture(kBar, {.storage = inside});
    child.expectError("inside the storage folder");
    // The first two climb out by way of their dots: storage/video/../../cat is a cat beside the
    // storage folder. The twin begins with the same letters as the storage path, so comparing
    // beginnings without the slash would let it in.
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
    // No cat has been written around the storage, and the secret has survived the attempt to
    // remove it.
    EXPECT_THAT(platform::openFolder(home.path())->list(), testing::ElementsAre("secret"));
}

TEST(Download, FillsTheBarToNinetyFiveAndIsAbortedWithItsRunner) {
    SlowNetwork network;
    auto child = Playtest::fixture(kBar, network.options());
    ProgressBar& bar = child.find<ProgressBar>();
    Download download;
    bar.run(download.DownloadVideo("http://content/cat.mp4", "cat.mp4", storage::pathOf("video/"), bar));
    // The download fills 95 parts of the bar: 0.25 gives 23.75, shown as 24, and 0.5 gives 47.5,
    // shown as 48.
    for (const auto& [progress, percent] : {std::pair{0.25F, 24.0F}, {0.5F, 48.0F}, {1.0F, 95.0F}}) {
        network.response.progress = progress;
        child.frames();
        EXPECT_EQ(bar.percent(), percent);
        EXPECT_EQ(download.ValueProcess, percent);
    }

    // Leaving the lesson destroys the bar that runs the download. The body delivered afterwards
    // must find no open request and must not be stored.
    child.call("ComBackGame");
    network.deliver("film");
    child.wait(1);
    EXPECT_EQ(network.openRequests, 0);
    EXPECT_FALSE(storage::exists("video/cat.mp4"));
}

} // namespace
} // namespace lessons
