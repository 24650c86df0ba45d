/*
 * Runs the HTTP client against a sample server, which serves a folder or a reply set by the test.
 * A request moves on as the test waits and polls, and its outcome is then read from its response.
 * The tests cover whole downloads, redirects, limits on time and size, faulty replies, and the
 * release of client and requests in either order.
 */
#include "platform/Http.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "server/SampleServer.h"
#include "support/Peak.h"

#include <gmock/gmock.h>

#include <set>

namespace platform {
namespace {

using server::Reply;
using testing::HasSubstr;
using State = HttpResponse::State;

// Members are built in the order they are declared and go in reverse: the server needs the tree's
// folder, and the client goes before the server it talks to.
class Downloads : public testing::Test {
protected:
    Downloads() { tree->write("bundle", bundle); }

    // Waits for the client's requests one and all, not for a single one; the count falls for
    // failures as for successes.
    void finishAll() {
        while (http->requestsUnderWay() > 0) {
            http->waitForActivity(1);
            http->poll();
        }
    }

    HttpResponse fetch(const std::string& url) {
        const auto request = http->get(url);
        // Even an address that cannot work, such as an empty one, is under way at first; its
        // failure shows after polling.
        EXPECT_EQ(request->response().state, State::UnderWay);
        finishAll();
        return request->response();
    }

    void alwaysReply(const Reply& reply) {
        // The reply is captured by value, since the handler outlives the caller's temporary.
        server.setHandler([reply](const std::string&, Reply& each) { each = reply; });
    }

    const Bytes bundle = Bytes(3000, 'b');
    TemporaryFolder folder;
    std::unique_ptr<Files> tree = openFolder(folder.path() + "/tree");
    server::SampleServer server{folder.path() + "/tree"};
    std::unique_ptr<Http> http = openHttp();
};

TEST_F(Downloads, ServerAnswersFromItsTreeAndNowhereElse) {
    tree->write("Uploads/con mèo.png", "cat");
    tree->write("Api/games/7.json", "{}");
    openFolder(folder.path())->write("secret.json", "no");

    // The server's address ends in a slash, as the target recorded below shows, so this path
    // starts with two and must still be found.
    EXPECT_EQ(fetch(server.url() + "/Uploads/con mèo.png").body, "cat");
    server.clearRequests();
    EXPECT_EQ(fetch(server.url() + "Api/J6_ServiceApp/ApiGetDataById?id=7").body, "{}");
    EXPECT_THAT(server.requests(), testing::ElementsAre("/Api/J6_ServiceApp/ApiGetDataById?id=7"));
    // The secret lies beside the tree. %2e%2e%2f is an encoded ../, and the last id, put in place
    // of the 7 in Api/games/7.json, climbs three folders to the same file.
    for (const char* path : {"absent", "%2e%2e%2fsecret.json", "Api/J6_ServiceApp/ApiGetDataById?id=../../../secret"}) {
        EXPECT_EQ(fetch(server.url() + path).status, 404) << path;
    }
    EXPECT_THROW(server::SampleServer(folder.path(), server.port()), Error);
}

TEST_F(Downloads, AHundredRunSideBySide) {
    std::vector<std::unique_ptr<HttpRequest>> requests(100);
    std::ranges::generate(requests, [this] { return http->get(server.url() + "bundle"); });
    finishAll();
    for (const auto& request : requests) {
        EXPECT_EQ(request->response().body, bundle);
    }
}

TEST_F(Downloads, SlowDripReportsProgressAndIsNoStall) {
    http = openHttp({.stallSeconds = 0.5});
    // Fifteen pieces 0.05 seconds apart take about 0.75 seconds, longer than the stall limit, but
    // no single gap comes near it.
    alwaysReply({.body = bundle, .dripBytes = 200, .dripSeconds = 0.05});
    const auto request = http->get(server.url());
    std::set<float> progress;
    while (request->response().state == State::UnderWay) {
        http->waitForActivity(1);
        http->poll();
        progress.insert(request->response().progress);
    }
    EXPECT_EQ(request->response().body, bundle);
    EXPECT_GT(progress.size(), 3U);
    EXPECT_EQ(*progress.rbegin(), 1);
}

TEST_F(Downloads, ADripFarBelowTheFloorFailsAsAStallDoes) {
    http = openHttp({.stallSeconds = 0.5, .slowSeconds = 0.3, .leastBytesPerSecond = 1000});
    // One byte each 0.02 seconds is 50 bytes a second against a floor of 1000. The gaps are far
    // below the stall limit, so only the floor can end this.
    alwaysReply({.body = bundle, .dripBytes = 1, .dripSeconds = 0.02});
    const HttpResponse response = fetch(server.url());
    EXPECT_EQ(response.state, State::Failed);
    EXPECT_THAT(response.error, HasSubstr("too slow"));
    EXPECT_EQ(response.body, "");
}

TEST_F(Downloads, ABodyTakenAsItComesIsStillRefusedBeyondTheLimitAndHoldsLittle) {
    http = openHttp({.maxBodyBytes = std::size_t{64} << 20});
    alwaysReply({.body = Bytes(std::size_t{1} << 20, 'x'), .chunkedRepeats = 100});
    const support::PeakWatch peak;
    const auto request = http->get(server.url());
    request->response().mostHeldBytes = std::size_t{4} << 20;
    while (request->response().state == State::UnderWay) {
        http->waitForActivity(1);
        http->poll();
        // Emptying the body each round keeps it small, so the limit of 64 MiB has to count what
        // was received, not what is held.
        request->response().body.clear();
    }
    EXPECT_EQ(request->response().state, State::Failed);
    EXPECT_THAT(request->response().error, HasSubstr("too large"));
    EXPECT_GE(request->response().receivedBytes, std::size_t{64} << 20);
    EXPECT_LT(peak.riseMiB(), 32);
}

TEST_F(Downloads, AnOwnersLimitRefusesALongerBodyByItsLengthOrAsItComes) {
    // 2 MiB is 2097152 bytes. The third body below is exactly that long and passes, so the limit
    // itself is allowed.
    constexpr std::size_t kLimit = std::size_t{2} << 20;
    const Bytes piece(std::size_t{1} << 20, 'x');
    const struct {
        Reply reply;
        const char* reason; ///< Empty for a body within the limit.
    } cases[] = {
        {{.body = "short", .announcedLength = std::size_t{400} << 20}, "announces 419430400 bytes, more than 2097152"},
        {{.body = piece, .chunkedRepeats = 400}, "it is longer than 2097152 bytes"},
        {{.body = piece + piece}, ""},
    };
    for (const auto& [reply, reason] : cases) {
        alwaysReply(reply);
        const support::PeakWatch peak;
        const auto request = http->get(server.url());
        request->response().mostBodyBytes = kLimit;
        finishAll();
        const HttpResponse& response = request->response();
        EXPECT_EQ(response.state, *reason != '\0' ? State::Failed : State::Succeeded) << reason;
        EXPECT_EQ(response.isTooLarge, *reason != '\0') << reason;
        EXPECT_THAT(response.error, HasSubstr(reason));
        EXPECT_LE(response.receivedBytes, kLimit) << "it is cut at the limit: " << reason;
        EXPECT_LT(peak.riseMiB(), 16) << reason;
    }
}

TEST_F(Downloads, FollowsARedirect) {
    server.setHandler([](const std::string& target, Reply& reply) {
        if (target == "/moved") {
            reply = {.status = 302, .body = "see elsewhere", .location = "/bundle"};
        }
    });
    EXPECT_EQ(fetch(server.url() + "moved").body, bundle);
}

TEST_F(Downloads, FaultyAnswersFailWithAReasonAndNoBody) {
    http = openHttp({.stallSeconds = 0.5, .maxBodyBytes = 5000});
    // The second reply sends 3000 of 4000 bytes, the fourth 6000 against a limit of 5000, and the
    // last redirects without end, as each target gets the same reply.
    const std::pair<Reply, const char*> faults[] = {
        {{.status = 500, .body = "oops"}, "500"},
        {{.body = bundle, .announcedLength = 4000}, "1000 bytes"},
        {{.body = bundle, .dripSeconds = 600}, "sent nothing"},
        {{.body = bundle + bundle}, "too large"},
        {{.status = 302, .location = "file://" + *tree->diskPath("bundle")}, "file"},
        {{.status = 302, .location = "/again"}, "redirects"},
    };
    for (const auto& [reply, reason] : faults) {
        alwaysReply(reply);
        const HttpResponse response = fetch(server.url());
        EXPECT_EQ(response.state, State::Failed) << reason;
        EXPECT_THAT(response.error, HasSubstr(reason));
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(Downloads, BadAddressesFail) {
    // The server is gone at the end of this statement, so nothing of it listens at that address
    // any more.
    const std::string gone = server::SampleServer(folder.path()).url();
    for (const std::string& url : {"file://" + *tree->diskPath("bundle"), std::string(), gone,
                                   "127.0.0.1:" + std::to_string(server.port()) + "/bundle"}) {
        EXPECT_EQ(fetch(url).state, State::Failed) << url;
    }
    http = silentHttp();
    EXPECT_EQ(fetch(server.url() + "bundle").state, State::Failed);
}

TEST_F(Downloads, RequestAndClientMayGoInEitherOrder) {
    alwaysReply({.body = bundle, .dripSeconds = 600});
    auto dropped = http->get(server.url());
    const auto kept = http->get(server.url());
    // Both must have reached the server before one is dropped; the 600 seconds of the drip keep
    // them unfinished.
    while (server.requests().size() < 2) {
        http->poll();
    }
    dropped.reset();
    EXPECT_EQ(http->requestsUnderWay(), 1);
    http.reset();
    EXPECT_EQ(kept->response().state, State::UnderWay);
}

} // namespace
} // namespace platform
