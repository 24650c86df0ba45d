/*
 * Keeps files in a folder on disk or in a map in memory, behind one interface. Both kinds tidy
 * paths with `confinedPath`, so a refused path is absent to readers and makes `pathToWrite` throw.
 * On disk, a write fills a partial file beside the target and `commit` renames it into place;
 * `list` hides partial files, and `removeUnfinishedFiles` deletes those left behind. In memory, a
 * writer holds its content apart until `commit` stores it under the lock.
 */
#include "platform/Files.h"

#include "platform/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Begins the name of a file that is still being written.
constexpr std::string_view kPartialPrefix = ".partial-";
constexpr mode_t kFileMode = 0644;

std::string pathToWrite(std::string_view path) {
    std::optional<std::string> confined = confinedPath(path);
    if (!confined) {
        throw Error("refusing to write \"" + std::string(path) + "\", which is not a file inside the folder");
    }
    return std::move(*confined);
}

/// Whole and unfinished ones alike, at any depth.
std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code failure;
    // An error, such as a missing folder, ends the walk without throwing, and the files found so
    // far are returned.
    for (fs::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (std::error_code unreadable; entry->is_regular_file(unreadable)) {
            files.push_back(entry->path());
        }
    }
    return files;
}

bool isUnfinished(const fs::path& file) {
    return file.filename().string().starts_with(kPartialPrefix);
}

// Closes its number once, hence no copies. The negative number of a failed open may be passed in
// and is never closed.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (isOpen()) {
            ::close(number_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    bool sync() const { return ::fsync(number_) == 0; }
    bool setMode(mode_t mode) const { return ::fchmod(number_, mode) == 0; }

    bool readAll(std::span<char> into) const {
        return repeat(into.size(), [&](std::size_t done) { return ::read(number_, &into[done], into.size() - done); });
    }

    bool writeAll(std::string_view from) const {
        return repeat(from.size(), [&](std::size_t done) { return ::write(number_, &from[done], from.size() - done); });
    }

private:
    // `step(done)` transfers bytes from offset `done` on and returns their count. With a total of
    // 10, a step that gives 6 is followed by one at offset 6. A count of zero, as when a file has
    // become shorter than expected, is a failure; an interrupted call is repeated. A total of 0
    // succeeds without a step.
    static bool repeat(std::size_t total, auto step) {
        for (std::size_t done = 0; done < total;) {
            const ssize_t count = step(done);
            if (count > 0) {
                done += count;
            } else if (count == 0 || errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    int number_;
};

class FolderWriter final : public FileWriter {
public:
    // mkostemp overwrites the X's in `partial_` with a unique name, so `target_`, `partial_` and
    // `file_` must be declared in this order. The partial file shares the target's folder because
    // rename cannot cross file systems.
    explicit FolderWriter(fs::path target)
        : target_(std::move(target)), partial_((target_.parent_path() / kPartialPrefix).string() + "XXXXXX"),
          file_(::mkostemp(partial_.data(), O_CLOEXEC)) {
        if (!file_.isOpen()) {
            fail();
        }
    }

    ~FolderWriter() override {
        if (!committed_) {
            ::unlink(partial_.c_str());
        }
    }

    FolderWriter(const FolderWriter&) = delete;
    FolderWriter& operator=(const FolderWriter&) = delete;

    void append(std::string_view bytes) override {
        if (!file_.writeAll(bytes)) {
            fail();
        }
    }

    void commit() override {
        // mkostemp lets only the owner read the file, hence the new mode. The sync must precede
        // the rename, or a crash could leave the final name on incomplete content. If a step
        // fails, `committed_` stays false and the destructor deletes the partial file.
        if (!file_.setMode(kFileMode) || !file_.sync() || ::rename(partial_.c_str(), target_.c_str()) != 0) {
            fail();
        }
        committed_ = true;
        // The rename is a change to the folder, so the folder is synced as well. The result is not
        // checked: the file already has its name.
        Descriptor(::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).sync();
    }

private:
    // Reads errno, so it must directly follow the call that failed.
    [[noreturn]] void fail() const {
        throw Error("cannot write " + target_.string() + ": " + std::generic_category().message(errno));
    }

    fs::path target_;
    std::string partial_;
    Descriptor file_;
    bool committed_ = false;
};

class Folder final : public Files {
public:
    // An empty root means the working directory. An absolute path keeps the root in place if the
    // process changes directory later.
    explicit Folder(const std::string& root) : root_(fs::absolute(root.empty() ? "." : root)) {}

    bool exists(std::string_view path) const override { return diskPath(path).has_value(); }

    std::optional<Bytes> read(std::string_view path) const override {
        const std::optional<std::string> place = diskPath(path);
        if (!place) {
            return std::nullopt;
        }
        const Descriptor file(::open(place->c_str(), O_RDONLY | O_CLOEXEC));
        std::error_code failure;
        const std::uintmax_t size = fs::file_size(*place, failure);
        if (!file.isOpen() || failure) {
            return std::nullopt;
        }
        Bytes content(size, '\0');
        return file.readAll(content) ? std::optional(std::move(content)) : std::nullopt;
    }

    std::vector<std::string> list(std::string_view folder) const override {
        std::vector<std::string> paths;
        const std::optional<std::string> start = folder.empty() ? "" : confinedPath(folder);
        if (!start) {
            return paths;
        }
        for (const fs::path& file : filesBelow(root_ / *start)) {
            if (!isUnfinished(file)) {
                paths.push_back(file.lexically_relative(root_).generic_string());
            }
        }
        // The walk has no set order; sorting gives the same order that `MemoryFiles` gets from its
        // map.
        std::ranges::sort(paths);
        return paths;
    }

    void write(std::string_view path, std::string_view content) override {
        const std::unique_ptr<FileWriter> file = startWriting(path);
        file->append(content);
        file->commit();
    }

    std::unique_ptr<FileWriter> startWriting(std::string_view path) override {
        const fs::path target = root_ / pathToWrite(path);
        // This error is not looked at: without the folder, mkostemp fails in the `FolderWriter`
        // constructor, which throws with the reason.
        std::error_code reportedByOpening;
        fs::create_directories(target.parent_path(), reportedByOpening);
        return std::make_unique<FolderWriter>(target);
    }

    bool remove(std::string_view path) override {
        const std::optional<std::string> place = diskPath(path);
        if (!place) {
            return false;
        }
        // The name goes at once, so that a new file of that name is never touched. Giving a large file's space back
        // to the disk can take longer than a frame, and happens only when the last descriptor closes: that one is
        // closed on a thread of its own.
        const int held = ::open(place->c_str(), O_RDONLY | O_CLOEXEC);
        // `held` must be opened before this, since an open descriptor keeps the content alive once
        // the name is gone. If that open failed, the file is unlinked all the same and no thread
        // starts.
        const bool removed = ::unlink(place->c_str()) == 0;
        if (held >= 0) {
            std::thread([held] { ::close(held); }).detach();
        }
        return removed;
    }

    std::optional<std::string> diskPath(std::string_view path) const override {
        const std::optional<std::string> confined = confinedPath(path);
        std::error_code absent;
        if (!confined || !fs::is_regular_file(root_ / *confined, absent)) {
            return std::nullopt;
        }
        return (root_ / *confined).string();
    }

private:
    fs::path root_;
};

/// A writer may make its file whole on another thread, while other files are used, so each call takes the lock.
class MemoryFiles final : public Files {
public:
    bool exists(std::string_view path) const override {
        const std::lock_guard lock(mutex_);
        return files_.contains(key(path));
    }

    std::optional<Bytes> read(std::string_view path) const override {
        const std::lock_guard lock(mutex_);
        const auto file = files_.find(key(path));
        return file == files_.end() ? std::nullopt : std::optional(file->second);
    }

    std::vector<std::string> list(std::string_view folder) const override {
        // The slash keeps "a" from matching "ab/c". A refused folder has the key "" and so the
        // prefix "/", with which no stored path begins: the list is empty.
        const std::string prefix = folder.empty() ? "" : key(folder) + "/";
        std::vector<std::string> paths;
        const std::lock_guard lock(mutex_);
        for (const auto& [path, content] : files_) {
            if (path.starts_with(prefix)) {
                paths.push_back(path);
            }
        }
        return paths;
    }

    void write(std::string_view path, std::string_view content) override {
        std::string target = pathToWrite(path);
        const std::lock_guard lock(mutex_);
        files_[std::move(target)] = content;
    }

    std::unique_ptr<FileWriter> startWriting(std::string_view path) override {
        // Refers to the `MemoryFiles`, which must outlive it. `append` takes no lock, because
        // `content` is the writer's own until `commit` moves it into the map.
        struct Writer final : FileWriter {
            Writer(MemoryFiles& files, std::string path) : files(files), path(std::move(path)) {}
            void append(std::string_view bytes) override { content += bytes; }
            void commit() override {
                const std::lock_guard lock(files.mutex_);
                files.files_[path] = std::move(content);
            }

            MemoryFiles& files;
            std::string path;
            Bytes content;
        };
        return std::make_unique<Writer>(*this, pathToWrite(path));
    }
    bool remove(std::string_view path) override {
        const std::lock_guard lock(mutex_);
        return files_.erase(key(path)) > 0;
    }
    std::optional<std::string> diskPath(std::string_view) const override { return std::nullopt; }

private:
    // A refused path becomes "", under which nothing is stored, since `pathToWrite` throws for it.
    // Lookups therefore find nothing.
    static std::string key(std::string_view path) { return confinedPath(path).value_or(""); }

    mutable std::mutex mutex_;
    std::map<std::string, Bytes> files_;
};

} // namespace

std::optional<std::string> confinedPath(std::string_view path) {
    // The character is unsigned because the bytes of letters beyond ASCII are negative where char
    // is signed, and would pass for control characters.
    const auto isForbidden = [](unsigned char character) { return character < ' ' || character == '\\'; };
    if (path.starts_with('/') || std::ranges::any_of(path, isForbidden)) {
        return std::nullopt;
    }
    std::string tidy;
    // Each turn takes one name off the front: "a//b/./c" yields "a", "", "b", "." and "c", of
    // which "" and "." are dropped. No slash follows the last name, so `std::min` stops the
    // removal at the end.
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        // Refused even where the path would stay inside, as in "a/../b".
        if (name == "..") {
            return std::nullopt;
        }
        if (!name.empty() && name != ".") {
            tidy.append(tidy.empty() ? "" : "/").append(name);
        }
    }
    return tidy.empty() ? std::nullopt : std::optional(std::move(tidy));
}

std::unique_ptr<Files> openFolder(std::string root) {
    return std::make_unique<Folder>(root);
}

void removeUnfinishedFiles(const std::string& root) {
    for (const fs::path& file : filesBelow(root)) {
        if (isUnfinished(file)) {
            ::unlink(file.c_str());
        }
    }
}

std::unique_ptr<Files> memoryFiles() {
    return std::make_unique<MemoryFiles>();
}

std::string defaultStorageFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An XDG_DATA_HOME that is set but empty counts as unset. With HOME at "/home/u" the result is
    // then "/home/u/.local/share/lesson-player"; without HOME it is relative to the working
    // directory.
    const fs::path base = data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share";
    return (base / "lesson-player").string();
}

TemporaryFolder::TemporaryFolder() : path_((fs::temp_directory_path() / "lesson-player-XXXXXX").string()) {
    if (!::mkdtemp(path_.data())) {
        throw Error("cannot make " + path_ + ": " + std::generic_category().message(errno));
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as an exception must not
    // leave a destructor.
    fs::remove_all(path_, ignored);
}

} // namespace platform
