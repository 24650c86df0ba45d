/*
 * Fetches web addresses with curl's multi interface, driven by calls of `poll`. `get` makes a
 * transfer that adds itself to the shared pool. Each `poll` resumes paused transfers, lets curl
 * deliver data through the callbacks, finishes the transfers that are done and then checks the
 * rest for silence or slowness. A transfer pauses while its owner leaves too much of the body
 * untaken. Success and failure both end in `release`, which takes the transfer out of the pool,
 * while the response stays readable until the request is destroyed.
 */
#include "platform/Http.h"

#include "platform/Error.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using State = HttpResponse::State;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
/// A longer gap between polls means that the player was suspended, which is not the server's silence.
constexpr double kLongestPollGapSeconds = 1;
/// Waits end at least this often, so that a stall is noticed.
constexpr double kLongestWaitSeconds = 0.1;

/// Content names files with spaces and accents, which may not stand bare in an address.
std::string escaped(std::string_view url) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string result;
    // Bytes are escaped singly, so a space becomes %20 and an e with an acute accent in UTF-8
    // becomes %C3%A9. A percent sign passes as it is, which keeps escapes that the address already
    // has.
    for (const unsigned char byte : url) {
        if (byte > ' ' && byte <= '~') {
            result += static_cast<char>(byte);
        } else {
            result += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return result;
}

bool isWebAddress(const std::string& url) {
    const auto startsWith = [&url](std::string_view scheme) {
        return curl_strnequal(url.c_str(), scheme.data(), scheme.size()) != 0;
    };
    return startsWith("http://") || startsWith("https://");
}

class Transfer;

/// What the client and its requests share, so that either may go first.
struct Pool {
    explicit Pool(const HttpSettings& settings) : settings(settings) {
        // Runs once for the process, however many pools are made, and its outcome is remembered
        // for the later ones.
        static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        multi.reset(started ? curl_multi_init() : nullptr);
        if (!multi) {
            throw Error("cannot start the HTTP client");
        }
    }

    HttpSettings settings;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    // Not owned: a transfer adds itself when it is made and takes itself out in `release`, so that
    // no pointer outlives its transfer.
    std::vector<Transfer*> underWay;
};

class Transfer final : public HttpRequest {
public:
    Transfer(std::shared_ptr<Pool> pool, const std::string& url) : pool_(std::move(pool)), easy_(curl_easy_init()) {
        // Added even if it is refused below, so that `watch` reports the failure at a later poll
        // and `get` need not throw.
        pool_->underWay.push_back(this);
        if (!isWebAddress(url)) {
            refusal_ = "the address is not http or https";
        } else if (!start(url)) {
            refusal_ = "the request cannot be started";
        }
    }

    ~Transfer() override { release(); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpResponse& response() override { return response_; }

    bool isRefused() const { return !refusal_.empty(); }
    bool waitsForItsOwner() const { return response_.body.size() >= response_.mostHeldBytes; }

    /// Goes on once its owner has taken what it held.
    void resume() {
        if (isPaused_ && response_.body.size() < response_.mostHeldBytes) {
            // Cleared before curl is told to go on, since that call may deliver data at once and
            // `onBody` may then pause again.
            isPaused_ = false;
            heard_ = true;
            curl_easy_pause(easy_, CURLPAUSE_CONT);
        }
    }

    /// Called once a poll while the request is under way.
    void watch(double elapsedSeconds) {
        const HttpSettings& settings = pool_->settings;
        // A header or a piece of the body since the last poll sets the silence back to zero.
        silentSeconds_ = std::exchange(heard_, false) ? 0 : silentSeconds_ + elapsedSeconds;
        // The first gap may reach back to before the request began.
        windowSeconds_ += std::exchange(isWatched_, true) ? elapsedSeconds : 0;
        // With `slowSeconds` at 20 and `leastBytesPerSecond` at 100, 1500 bytes in 20 seconds fall
        // short of 2000 and the request fails, while 2500 bytes pass and a new span begins.
        const bool isSlow = windowSeconds_ >= settings.slowSeconds &&
                            static_cast<double>(windowBytes_) < windowSeconds_ * settings.leastBytesPerSecond;
        if (isRefused()) {
            fail(refusal_);
        } else if (silentSeconds_ > settings.stallSeconds) {
            fail("the server sent nothing for too long");
        } else if (isSlow) {
            fail("the server sent " + std::to_string(windowBytes_) + " bytes in " +
                 std::to_string(static_cast<int>(windowSeconds_)) + " seconds, which is too slow");
        } else if (windowSeconds_ >= settings.slowSeconds) {
            windowSeconds_ = 0;
            windowBytes_ = 0;
        }
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // Our own reason is looked at first, since curl knows only of a write error when `receive`
        // has turned the body down.
        if (isRefused()) {
            fail(refusal_);
        } else if (result != CURLE_OK) {
            fail(curlError_[0] != '\0' ? curlError_.data() : curl_easy_strerror(result));
        } else if (status / 100 != 2) {
            fail("the server answered " + std::to_string(status));
        } else {
            response_.state = State::Succeeded;
            response_.progress = 1;
            release();
        }
    }

private:
    bool start(const std::string& url) {
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(easy_, option, value) == CURLE_OK;
        };
        if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:")) {
            set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
        }
        // curl keeps `this` and the address of the error buffer, so a transfer must stay where it
        // is and cannot be copied. Redirects are held to the same protocols as the first address.
        return set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_PRIVATE, this) &&
               set(CURLOPT_ERRORBUFFER, curlError_.data()) && set(CURLOPT_WRITEFUNCTION, &onBody) &&
               set(CURLOPT_WRITEDATA, this) && set(CURLOPT_HEADERFUNCTION, &onHeader) &&
               set(CURLOPT_HEADERDATA, this) && curl_multi_add_handle(pool_->multi.get(), easy_) == CURLM_OK;
    }

    static std::size_t onHeader(char*, std::size_t, std::size_t length, void* self) {
        static_cast<Transfer*>(self)->heard_ = true;
        return length;
    }

    static std::size_t onBody(char* data, std::size_t, std::size_t length, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.response_.body.size() >= transfer.response_.mostHeldBytes) {
            transfer.isPaused_ = true;
            // The piece is not consumed here; curl delivers it again after `resume`.
            return CURL_WRITEFUNC_PAUSE;
        }
        // Returning fewer bytes than were given makes curl end the transfer with an error, which
        // then reaches `finish`.
        return transfer.receive({data, length}) ? length : 0;
    }

    bool receive(std::string_view piece) {
        heard_ = true;
        windowBytes_ += piece.size();
        curl_off_t length = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // curl gives -1 when the length is unknown. It becomes 0 here, and the progress is then
        // left as it was.
        const auto announced = static_cast<std::size_t>(std::max<curl_off_t>(length, 0));
        const std::size_t received = response_.receivedBytes + piece.size();
        const std::size_t mostBytes = std::min(pool_->settings.maxBodyBytes, response_.mostBodyBytes);
        // With a limit of 1000, an announced 1200 is refused at the first piece. With nothing
        // announced, 900 bytes held to the count and a piece of 200 make 1100, which is refused
        // before the piece is stored.
        if (std::max(announced, received) > mostBytes) {
            const std::string limit = std::to_string(mostBytes);
            refusal_ = announced > mostBytes ? "the file is too large: the server announces " +
                                                   std::to_string(announced) + " bytes, more than " + limit
                                             : "the file is too large: it is longer than " + limit + " bytes";
            response_.isTooLarge = true;
            return false;
        }
        response_.body += piece;
        response_.receivedBytes = received;
        if (announced > 0) {
            response_.progress = std::min(1.0F, static_cast<float>(received) / static_cast<float>(announced));
        }
        return true;
    }

    void fail(std::string reason) {
        response_.state = State::Failed;
        response_.error = std::move(reason);
        response_.body = Bytes();
        release();
    }

    void release() {
        // May run again from the destructor after `fail` or `finish`, and then finds nothing left
        // to do. The handle is taken from the multi handle before it is freed.
        std::erase(pool_->underWay, this);
        if (easy_) {
            curl_multi_remove_handle(pool_->multi.get(), easy_);
            curl_easy_cleanup(std::exchange(easy_, nullptr));
        }
    }

    // Shared, so that curl's multi handle exists until the last transfer has let go of it, even if
    // the client went first.
    std::shared_ptr<Pool> pool_;
    CURL* easy_;
    HttpResponse response_;
    std::string refusal_; ///< Our own reason to fail, which goes before curl's.
    std::array<char, CURL_ERROR_SIZE> curlError_{};
    // Starts as true, so that the first gap, which may begin before the request did, does not
    // count as silence.
    bool heard_ = true;
    bool isPaused_ = false;
    double silentSeconds_ = 0;
    bool isWatched_ = false;
    double windowSeconds_ = 0;    ///< Of the present span over which the pace is measured,
    std::size_t windowBytes_ = 0; ///< and what came in it.
};

class CurlHttp final : public Http {
public:
    explicit CurlHttp(const HttpSettings& settings) : pool_(std::make_shared<Pool>(settings)) {}

    std::unique_ptr<HttpRequest> get(std::string_view url) override {
        return std::make_unique<Transfer>(pool_, escaped(url));
    }

    void poll() override {
        if (pool_->underWay.empty()) {
            return;
        }
        for (Transfer* transfer : std::vector(pool_->underWay)) {
            transfer->resume();
        }
        int count = 0;
        curl_multi_perform(pool_->multi.get(), &count);
        while (const CURLMsg* done = curl_multi_info_read(pool_->multi.get(), &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &transfer);
            // `finish` frees the handle that `done` belongs to, so the result is passed by value
            // and `done` is not used afterwards.
            static_cast<Transfer*>(transfer)->finish(done->data.result);
        }

        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> gap = now - std::exchange(lastPoll_, now);
        // Goes over a copy, since `watch` may fail a transfer and so erase it from the list.
        for (Transfer* transfer : std::vector(pool_->underWay)) {
            transfer->watch(std::min(gap.count(), kLongestPollGapSeconds));
        }
    }

    int requestsUnderWay() const override {
        // A transfer that holds its fill is left out, since only its owner can move it on.
        return static_cast<int>(std::ranges::count_if(pool_->underWay, std::not_fn(&Transfer::waitsForItsOwner)));
    }

    void waitForActivity(double seconds) override {
        // A refused transfer is due to fail at the next poll, so no time is spent waiting. The
        // wait is rounded up: 0.0004 seconds becomes 1 millisecond, not 0.
        if (!pool_->underWay.empty() && std::ranges::none_of(pool_->underWay, &Transfer::isRefused)) {
            const double milliseconds = std::ceil(std::clamp(seconds, 0.0, kLongestWaitSeconds) * 1000);
            curl_multi_poll(pool_->multi.get(), nullptr, 0, static_cast<int>(milliseconds), nullptr);
        }
    }

private:
    std::shared_ptr<Pool> pool_;
    Clock::time_point lastPoll_;
};

} // namespace

Http* moduleHttp(const HttpSettings* settings) {
    // The caller owns the result. `settings` must not be null, and is copied into the pool, so it
    // need not outlive this call.
    return new CurlHttp(*settings);
}

} // namespace platform
