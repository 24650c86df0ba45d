/*
 * Answers HTTP requests from a folder, and lets a handler bend each answer into a slow, cut or
 * endless-looking one. A listening thread hands each connection to a thread of its own, where
 * `replyTo` builds a `Reply` and `send` turns it into one of the library's ways of sending. One
 * mutex guards the request log, the handler and the stop flag. Stopping must wake the paused
 * replies first, because the listener waits for its connections to end.
 */
#include "server/SampleServer.h"

#include "platform/Error.h"
#include "platform/Files.h"

#include <httplib.h>

#include <condition_variable>
#include <future>
#include <list>
#include <mutex>
#include <thread>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::string_view kQuizService = "/Api/J6_ServiceApp/ApiGetDataById";
constexpr int kOk = 200;
constexpr int kNotFound = 404;

// The ending must match in case too, so "A.PNG" gets the default type of a `Reply`, as does a file
// with no ending.
std::string contentTypeOf(std::string_view path) {
    static constexpr std::pair<std::string_view, const char*> kTypes[] = {
        {".json", "application/json"}, {".png", "image/png"}, {".jpg", "image/jpeg"}, {".svg", "image/svg+xml"},
        {".mp3", "audio/mpeg"},        {".ogg", "audio/ogg"}, {".wav", "audio/wav"},  {".mp4", "video/mp4"},
    };
    for (const auto& [ending, type] : kTypes) {
        if (path.ends_with(ending)) {
            return type;
        }
    }
    return Reply().contentType;
}

/// A thread for each connection: an idle server has none, and a hundred stalled downloads hold up no other.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> connection) override {
        // Only finished connections are dropped, since destroying the future of a running one
        // would wait for it here.
        running_.remove_if([](const std::future<void>& each) {
            return each.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // The future has to be stored. One from `std::async` waits in its destructor, so
        // discarding it would serve the connections one after another.
        running_.push_back(std::async(std::launch::async, std::move(connection)));
    }

    // Clearing the list blocks until the last connection has ended.
    void shutdown() override { running_.clear(); }

private:
    std::list<std::future<void>> running_;
};

} // namespace

class SampleServer::Listener : private httplib::Server {
public:
    Listener(std::string folder, int wantedPort) : files_(platform::openFolder(std::move(folder))) {
        // The library takes ownership of the queue.
        new_task_queue = [] { return new ConnectionThreads; };
        set_tcp_nodelay(true);
        // A connection that is kept open would make stopping wait for it.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(1);
        // The default options would let two servers share a port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        Get(".*",
            [this](const httplib::Request& request, httplib::Response& response) { send(replyTo(request), response); });

        // Both ways of binding end in a port or -1: a wanted 8080 that is taken gives -1. The
        // throw below comes before the thread starts, so a failed constructor leaves no thread to
        // join.
        port = wantedPort == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, wantedPort) ? wantedPort : -1;
        if (port < 0) {
            throw platform::Error("cannot listen on port " + std::to_string(wantedPort));
        }
        // The library's backlog of five makes a burst of downloads wait a second for a retry.
        ::listen(svr_sock_, SOMAXCONN);
        // The wait that follows matters for the destructor as well: `stop` does nothing on a
        // server that is not yet running, and the join would then never end.
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) {
            std::this_thread::yield();
        }
    }

    ~Listener() override {
        {
            // Setting the flag under the lock keeps `pause` from testing it just before the change
            // and then sleeping through the notification.
            const std::scoped_lock lock(mutex);
            stopping_ = true;
        }
        stopped_.notify_all();
        stop();
        thread_.join();
    }

    // Written before the thread starts and not changed afterwards, so it is read without the lock.
    int port = 0;
    std::mutex mutex; ///< Guards the next two, and `stopping_`.
    std::vector<std::string> requests;
    SampleServer::Handler handler;

private:
    Reply replyTo(const httplib::Request& request) {
        // For a path of slashes only, the search finds nothing and `min` turns that into the
        // length, giving an empty name where `substr` would otherwise throw.
        const std::string_view path = request.path;
        // A base address that ends in a slash may have been joined to a path that begins with one.
        std::string file(path.substr(std::min(path.find_first_not_of('/'), path.size())));
        // The leading slashes are gone by now, so one is put back to compare. With id=7 the file
        // becomes "Api/games/7.json".
        if ("/" + file == kQuizService) {
            file = "Api/games/" + request.get_param_value("id") + ".json";
        }
        // The file is read before the lock is taken, so a slow read does not hold up other
        // replies.
        std::optional<platform::Bytes> content = files_->read(file);
        Reply reply{.status = kNotFound};
        if (content) {
            reply = {.body = std::move(*content), .contentType = contentTypeOf(file)};
        }

        // The lock is held while the handler runs, which keeps its calls apart. A handler must
        // therefore not call `requests`, `clearRequests` or `setHandler`, which lock the same
        // mutex.
        const std::scoped_lock lock(mutex);
        requests.push_back(request.target);
        // The handler is called for a missing file too, and can replace the 404 with an answer of
        // its own.
        if (handler) {
            handler(request.target, reply);
        }
        return reply;
    }

    void send(Reply reply, httplib::Response& response) {
        // Left alone, the status becomes 200, or 206 for a range.
        if (reply.status != kOk) {
            response.status = reply.status;
        }
        if (!reply.location.empty()) {
            response.set_header("Location", reply.location);
        }
        response.set_header("Accept-Ranges", "bytes");
        if (reply.chunkedRepeats > 0) {
            // The provider runs after `send` has returned, so it holds its own copy of the reply.
            // With 3 repeats, calls one to three write the body and the fourth ends the stream.
            response.set_chunked_content_provider(
                reply.contentType, [reply, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                    if (sent++ == reply.chunkedRepeats) {
                        sink.done();
                        return true;
                    }
                    return sink.write(reply.body.data(), reply.body.size());
                });
            return;
        }
        if (!reply.announcedLength && reply.dripSeconds <= 0) {
            response.set_content(reply.body, reply.contentType);
            return;
        }
        // The library keeps asking from the next offset until the announced length is reached.
        // With 100 announced and a body of 60, the first call sends 60 and the next, at offset 60,
        // returns false.
        response.set_content_provider(reply.announcedLength.value_or(reply.body.size()), reply.contentType,
                                      [this, reply](std::size_t offset, std::size_t wanted, httplib::DataSink& sink) {
                                          return sendPiece(reply, offset, wanted, sink);
                                      });
    }

    /// False cuts the connection.
    bool sendPiece(const Reply& reply, std::size_t offset, std::size_t wanted, httplib::DataSink& sink) {
        // Testing the offset first also keeps `substr` below within its range.
        if (offset >= reply.body.size() || !pause(reply.dripSeconds)) {
            return false;
        }
        const std::size_t most = reply.dripBytes > 0 ? std::min(reply.dripBytes, wanted) : wanted;
        const std::string_view piece = std::string_view(reply.body).substr(offset, most);
        return sink.write(piece.data(), piece.size());
    }

    /// False if the server stops meanwhile.
    bool pause(double seconds) {
        // The wait releases the mutex, so other requests go on during a long pause. Zero seconds
        // returns at once, still with a check for stopping.
        std::unique_lock lock(mutex);
        return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
    }

    std::unique_ptr<platform::Files> files_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::thread thread_;
};

SampleServer::SampleServer(std::string folder, int port)
    : listener_(std::make_unique<Listener>(std::move(folder), port)) {}

// Defined here because `Listener` is an incomplete type in the header, and `unique_ptr` needs the
// whole type to delete it.
SampleServer::~SampleServer() = default;

int SampleServer::port() const {
    return listener_->port;
}

std::string SampleServer::url() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(port()) + "/";
}

// Returns a copy made under the lock, as connection threads may append at any moment.
std::vector<std::string> SampleServer::requests() const {
    const std::scoped_lock lock(listener_->mutex);
    return listener_->requests;
}

void SampleServer::clearRequests() {
    const std::scoped_lock lock(listener_->mutex);
    listener_->requests.clear();
}

// Waits for a handler call in progress, so the old handler is not replaced while it runs.
void SampleServer::setHandler(Handler handler) {
    const std::scoped_lock lock(listener_->mutex);
    listener_->handler = std::move(handler);
}

} // namespace server
