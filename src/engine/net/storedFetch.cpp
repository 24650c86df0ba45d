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
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t kHeadBytes = 256;
/// What a frame takes of the body at most.
constexpr std::size_t kMostBytesInAFrame = std::size_t{4} << 20;

/// Syncing a large file to the disk takes longer than a frame lasts. Gives why it failed, or nothing. `onceLasting`
/// runs on the thread that made the file lasting, as soon as it is, whether or not the routine is still there.
Routine commit(std::unique_ptr<platform::FileWriter> writer, std::string& failure,
               std::function<void()> onceLasting = {}) {
    InBackground<std::string> committing(
        [file = std::shared_ptr(std::move(writer)), onceLasting = std::move(onceLasting)] {
            try {
                file->commit();
            } catch (const platform::Error& error) {
                return std::string(error.what());
            }
            if (onceLasting) {
                onceLasting();
            }
            return std::string();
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

/// A file that is to go when the routine that made it ends, however that ends. The routine may end while the file is
/// being made lasting on another thread, before it has its name, so whichever of the two comes second removes it.
class PassingFile {
public:
    PassingFile(std::shared_ptr<platform::Files> files, std::string path)
        : files_(std::move(files)), path_(std::move(path)) {}

    /// On the thread that made it lasting.
    void madeLasting() {
        const std::lock_guard lock(mutex_);
        isLasting_ = true;
        try {
            if (isAbandoned_) {
                files_->remove(path_);
            }
        } catch (const std::exception&) {
            // Nothing is there to be told. The quiz player removes what is left there when it next starts.
        }
    }

    /// When the routine ends. Throws what removing the file throws.
    void abandon() {
        const std::lock_guard lock(mutex_);
        isAbandoned_ = true;
        if (isLasting_) {
            files_->remove(path_);
        }
    }

private:
    std::shared_ptr<platform::Files> files_; ///< Shared, since the other thread may outlive the player's world.
    std::string path_;                       ///< Below the storage folder.
    std::mutex mutex_;
    bool isLasting_ = false;
    bool isAbandoned_ = false;
};

/// Abandons the file when it goes.
struct Abandoning {
    explicit Abandoning(std::shared_ptr<PassingFile> passing) : file(std::move(passing)) {}
    Abandoning(const Abandoning&) = delete;
    Abandoning& operator=(const Abandoning&) = delete;
    ~Abandoning() {
        try {
            file->abandon();
        } catch (const std::exception& failure) {
            logWarning("cannot remove a download from storage: ", failure.what());
        }
    }

    std::shared_ptr<PassingFile> file;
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
    const std::shared_ptr<platform::Files> files = World::current().services().storage;
    const std::optional<std::string> relative = storage::relativePath(path);
    std::unique_ptr<platform::FileWriter> writer;
    try {
        writer = relative ? files->startWriting(*relative) : nullptr;
    } catch (const platform::Error& error) {
        fetched.error = error.what();
    }
    if (!writer) {
        // Nothing is asked of the server for a body that could not be kept.
        fetched.error = fetched.error.empty() ? concat(path, " cannot be written") : fetched.error;
        fetched.storageFailed = true;
        co_return;
    }
    const Abandoning abandoning(std::make_shared<PassingFile>(files, *relative));

    WebRequest request(url);
    request.limitTo(limits.mostBytes);
    request.holdAtMost(limits.mostBytesInAFrame);
    while (true) {
        const bool isDone = request.isDone();
        const std::string piece = request.takeArrived();
        try {
            if (!piece.empty()) {
                writer->append(piece);
            }
        } catch (const platform::Error& error) {
            // The request goes with the routine, so the rest is not fetched.
            fetched.error = error.what();
            fetched.storageFailed = true;
            co_return;
        }
        if (isDone) {
            break;
        }
        co_await nextFrame();
    }
    if (!request.succeeded()) {
        fetched.error = request.error();
        fetched.isTooLarge = request.isTooLarge();
        co_return;
    }
    std::string failure;
    co_await commit(std::move(writer), failure, [file = abandoning.file] { file->madeLasting(); });
    if (!failure.empty()) {
        fetched.error = failure;
        fetched.storageFailed = true;
        co_return;
    }
    if (const std::optional<std::string> onDisk = files->diskPath(*relative)) {
        InBackground<std::optional<std::string>> reading([file = *onDisk] { return readWholeFile(file); });
        co_await awaitBackground(reading, fetched.body);
    } else {
        fetched.body = files->read(*relative);
    }
    if (!fetched.body) {
        fetched.error = "it cannot be read back from storage";
        fetched.storageFailed = true;
    }
}

} // namespace engine
