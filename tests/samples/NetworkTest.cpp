#include "platform/Services.h"
#include "playtest/Masher.h"
#include "project/Folders.h"
#include "samples/EverySample.h"
#include "server/SampleServer.h"

#include <filesystem>
#include <set>

namespace lessons {
namespace {

using server::Reply;
using testing::Contains;
using testing::ContainsRegex;

constexpr double kShortStallSeconds = 0.02;

struct Fault {
    const char* name;
    void (*spoil)(Reply& reply);
    const char* logged;        ///< A pattern; null for what is no failure.
    bool sparesSounds = false; ///< Nothing tells the first half of an MP3 file from a shorter one.
};

/// Nothing listens on this port, and no test can be given it.
constexpr const char* kClosedPort = "http://127.0.0.1:1/";

const Fault kFaults[] = {
    {"Refused", [](Reply& reply) { reply = {.status = 302, .location = kClosedPort}; }, "onnect"},
    {"NotFound", [](Reply& reply) { reply = {.status = 404}; }, "answered 404"},
    {"ServerError", [](Reply& reply) { reply.status = 500; }, "answered 500"},
    {"Stall", [](Reply& reply) { reply.dripSeconds = 3600; }, "sent nothing for too long"},
    {"SlowDrip",
     [](Reply& reply) {
         reply.dripBytes = reply.body.size() / 5 + 1;
         reply.dripSeconds = 0.002;
     },
     nullptr},
    {"CutBody",
     [](Reply& reply) {
         reply.announcedLength = reply.body.size();
         reply.body.resize(reply.body.size() / 2);
     },
     "remaining|missing"},
    {"LengthTooLong", [](Reply& reply) { reply.announcedLength = reply.body.size() + 1; }, "remaining|missing"},
    {"LengthTooShort", [](Reply& reply) { reply.announcedLength = reply.body.size() / 2; },
     "not a bundle|no game document|not a whole|left out", true},
    {"WebPage",
     [](Reply& reply) { reply = {.body = "<!DOCTYPE html><html>Log in</html>", .contentType = "text/html"}; },
     "web page|no game document|not a whole|left out"},
    {"RedirectToAFile", [](Reply& reply) { reply = {.status = 302, .location = "file:///etc/hostname"}; }, "\"file\""},
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

/// A device whose storage lasts from one start of the player to the next.
class Device {
public:
    /// Lets so many requests pass, spoils the rest, and plays for a few seconds.
    void playThrough(const Fault& fault, const project::Sample& sample, std::size_t goodRequests) {
        std::vector<std::string> log;
        playtest::Options options{.storage = storage_, .onLog = [&log](auto message) { log.emplace_back(message); }};
        std::size_t requests = 0;
        bool hasSpoiled = false;
        {
            playtest::Driver child(withStallLimit(options, fault));
            child.server().setHandler([&](const std::string& /*target*/, Reply& reply) {
                const bool isSpared = fault.sparesSounds && reply.contentType == "audio/mpeg";
                if (++requests > goodRequests && reply.status == 200 && !isSpared) {
                    hasSpoiled = true;
                    fault.spoil(reply);
                }
            });
            child.call(sample.operation, sample.id);
            child.wait(1);
            child.mash(2);
            child.wait(1);
        }
        if (hasSpoiled && fault.logged != nullptr) {
            EXPECT_THAT(log, Contains(ContainsRegex(fault.logged)));
        }
    }

    /// Every file is a true copy of the server's, and lies in the storage folder.
    void expectOnlyWholeFiles() const {
        const auto served = platform::openFolder(project::contentFolder() + "/server/version16");
        const auto stored = platform::openFolder(storage_);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home_.path())) {
            const std::string path = entry.path().lexically_relative(storage_);
            EXPECT_FALSE(path.starts_with("..")) << path;
            EXPECT_TRUE(entry.is_directory() || (served->exists(path) && stored->read(path) == served->read(path)))
                << path;
        }
    }

    void expectToPlay(const project::Sample& sample) const {
        Playtest child({.storage = storage_});
        launch(child, sample);
        child.mash(3);
        EXPECT_THAT(child.warnings(), testing::Each(testing::Not(ContainsRegex("[Cc]annot|left out|fail"))));
    }

private:
    /// Only a stall gets a short limit, since a busy machine could otherwise pass for one.
    static playtest::Options withStallLimit(playtest::Options options, const Fault& fault) {
        if (std::string_view(fault.name) == "Stall") {
            options.adjustServices = [](platform::Services& services) {
                services.http = platform::openHttp({.stallSeconds = kShortStallSeconds});
            };
        }
        return options;
    }

    platform::TemporaryFolder home_;
    std::string storage_ = home_.path() + "/storage";
};

void expectToRecover(const project::Sample& sample, const Fault& fault, std::size_t goodRequests) {
    SCOPED_TRACE(concat(sample.id, ": ", fault.name, " after ", goodRequests, " good request(s)"));
    Device device;
    device.playThrough(fault, sample, goodRequests);
    device.expectOnlyWholeFiles();
    device.expectToPlay(sample);
}

// The first request is for the bundle or the quiz document. What follows differs from sample to sample.
TEST_P(Sample, RecoversFromAFaultInItsMedia) {
    for (std::size_t round = 0; round < std::min<std::size_t>(rounds(), std::size(kFaults)); ++round) {
        expectToRecover(GetParam(), kFaults[(numberOf(GetParam()) + round) % std::size(kFaults)], 1);
    }
}

class Network : public testing::TestWithParam<Fault> {};

TEST_P(Network, EachKindOfLaunchRecoversFromTheFault) {
    std::set<std::string> kinds;
    for (const project::Sample& sample : project::samples()) {
        if (kinds.insert(sample.operation).second) {
            expectToRecover(sample, GetParam(), 0);
            expectToRecover(sample, GetParam(), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faulty, Network, testing::ValuesIn(kFaults), testing::PrintToStringParamName());

} // namespace
} // namespace lessons
