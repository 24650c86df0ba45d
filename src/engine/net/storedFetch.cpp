#include "engine/net/storedFetch.h"

#include "engine/World.h"
#include "engine/assets/Decoding.h"
#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/storage.h"
#include "engine/video/movies.h"
#include "platform/Error.h"
#include "platform/Services.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t kHeadBytes = 256;
/// What a frame takes of the body at most.
constexpr std::size_t kMostBytesInAFrame = std::size_t{4} << 20;

/// Syncing a large file to the disk takes longer than a frame lasts. Gives why it failed, or nothing.
Routine commit(std::unique_ptr<platform::FileWriter> writer, std::string& failure) {
    InBackground<std::string> committing([file = std::shared_ptr(std::move(writer))] {
        try {
            file->commit();
            return std::string();
        } catch (const platform::Error& error) {
            return std::string(error.what());
        }
    });
    // However quick the work, a simulated clock finds it done only in the next frame.
    do {
        co_await nextFrame();
    } while (!committing.isDone());
    failure = committing.take();
}

template <class T>
Routine awaitBackground(InBackground<T>& work, T& result) {
    // However quick the work, a simulated clock finds it done only in the next frame.
    do {
        co_await nextFrame();
    } while (!work.isDone());
    result = work.take();
}

/// Removes a file once it has been made lasting, when the routine that made it ends, however that ends.
struct Leftover {
    explicit Leftover(std::string file) : path(std::move(file)) {}
    Leftover(const Leftover&) = delete;
    Leftover& operator=(const Leftover&) = delete;
    ~Leftover() {
        try {
            if (isLasting) {
                storage::remove(path);
            }
        } catch (const std::exception& failure) {
            logWarning("cannot remove ", path, ": ", failure.what());
        }
    }

    std::string path;
    bool isLasting = false;
};

/// Nothing when it cannot be read. Any thread may call it.
std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return file.bad() || !file.is_open() ? std::nullopt : std::optional(std::move(bytes));
}

} // namespace

Routine fetchIntoStorage(std::string url, std::string path, StoredFetchHooks hooks) {
    WebRequest request(url);
    request.holdAtMost(kMostBytesInAFrame);
    std::unique_ptr<platform::FileWriter> writer = storage::startWriting(path);
    if (!writer) {
        co_return;
    }
    std::string head;
    std::optional<std::string> failure;
    const auto store = [&] {
        const std::string piece = request.takeArrived();
        if (head.size() < kHeadBytes) {
            head += piece.substr(0, kHeadBytes - head.size());
        }
        try {
            if (!failure) {
                writer->append(piece);
            }
        } catch (const platform::Error& error) {
            failure = error.what();
        }
    };
    co_await nextFrame();
    while (!request.isDone()) {
        store();
        if (hooks.onProgress) {
            hooks.onProgress(request.progress());
        }
        co_await endOfFrame();
    }
    store();
    co_await nextFrame();
    co_await nextFrame();

    const std::string refusal = request.succeeded() && hooks.refusalOf ? hooks.refusalOf(head) : "";
    if (!request.succeeded()) {
        logWarning("cannot download ", url, ": ", request.error());
    } else if (failure) {
        logWarning(*failure);
    } else if (!refusal.empty()) {
        logWarning("cannot download ", url, ": ", refusal);
    } else {
        std::string unwritten;
        co_await commit(std::move(writer), unwritten);
        std::string broken;
        if (unwritten.empty()) {
            co_await checkStoredMovie(path, broken);
        }
        if (!unwritten.empty()) {
            logWarning(unwritten);
        } else if (!broken.empty()) {
            storage::remove(path);
            logWarning("cannot download ", url, ": it is not a whole video: ", broken);
        }
    }
}

Routine fetchThroughStorage(std::string url, std::string path, BodyLimits limits, FetchedBody& fetched) {
    WebRequest request(url);
    request.limitTo(limits.mostBytes);
    request.holdAtMost(limits.mostBytesInAFrame);
    std::unique_ptr<platform::FileWriter> writer = storage::startWriting(path);
    std::optional<std::string> unwritten;
    const auto store = [&] {
        const std::string piece = request.takeArrived();
        try {
            if (writer && !unwritten && !piece.empty()) {
                writer->append(piece);
            }
        } catch (const platform::Error& error) {
            unwritten = error.what();
        }
    };
    while (!request.isDone()) {
        store();
        co_await nextFrame();
    }
    store();
    if (!request.succeeded()) {
        fetched.error = request.error();
        fetched.isTooLarge = request.isTooLarge();
        co_return;
    }
    if (!writer || unwritten) {
        fetched.error = unwritten.value_or("it cannot be stored");
        co_return;
    }
    Leftover leftover{path};
    leftover.isLasting = true;
    std::string failure;
    co_await commit(std::move(writer), failure);
    if (!failure.empty()) {
        fetched.error = failure;
        co_return;
    }
    if (const std::optional<std::string> onDisk = World::current().services().storage->diskPath(path)) {
        InBackground<std::optional<std::string>> reading([file = *onDisk] { return readWholeFile(file); });
        co_await awaitBackground(reading, fetched.body);
    } else {
        fetched.body = storage::read(path);
    }
    if (!fetched.body) {
        fetched.error = "it cannot be read back from storage";
    }
}

} // namespace engine
