#pragma once

#include "platform/Bytes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Tidies a relative path ("a//b/./c" gives "a/b/c"). Gives nothing for one that could leave the folder it is joined
/// to, or names no file in it: absolute, empty, or with "..", a backslash or a control character.
std::optional<std::string> confinedPath(std::string_view path);

/// A file that is written piece by piece, and takes its name only once it is whole. Dropped before then, it leaves
/// nothing behind.
class FileWriter {
public:
    virtual ~FileWriter() = default;

    /// Throws `Error`.
    virtual void append(std::string_view bytes) = 0;
    /// Makes it lasting and gives it its name. It may take long, and may run on any thread, once no other call is made
    /// on the writer or on its `Files` for the same path. Throws `Error`.
    virtual void commit() = 0;
};

/// The files below one folder. Paths are relative, with "/" and exact letter case. One that `confinedPath` refuses
/// never reaches the disk: it reads as absent and cannot be written.
class Files {
public:
    virtual ~Files() = default;

    /// True for a file, false for a folder.
    virtual bool exists(std::string_view path) const = 0;
    virtual std::optional<Bytes> read(std::string_view path) const = 0;

    /// The paths of all files below `folder` at any depth, sorted. An empty `folder` lists everything.
    virtual std::vector<std::string> list(std::string_view folder = {}) const = 0;

    /// Makes the folders it needs. Whenever the process or the machine stops, the file is either as it was or complete.
    /// Throws `Error`.
    virtual void write(std::string_view path, std::string_view content) = 0;
    /// The same, a piece at a time, so that a large file need not be in memory. Throws `Error`.
    virtual std::unique_ptr<FileWriter> startWriting(std::string_view path) = 0;

    /// False if there was no such file.
    virtual bool remove(std::string_view path) = 0;

    /// Where an existing file lies on the disk, for decoders that stream it. Nothing for files in memory.
    virtual std::optional<std::string> diskPath(std::string_view path) const = 0;
};

/// `root` need not exist before the first write.
std::unique_ptr<Files> openFolder(std::string root);

/// Removes what writes below `root` left behind when their process was killed. A write that is under way there fails.
void removeUnfinishedFiles(const std::string& root);

/// Starts empty and never touches the disk.
std::unique_ptr<Files> memoryFiles();

/// The user's folder for this application's stored files.
std::string defaultStorageFolder();

/// A new, empty folder that is removed, with all it holds, along with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace platform
