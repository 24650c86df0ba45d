#pragma once

#include "platform/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip_source;

namespace platform {

struct ArchiveLimits {
    std::size_t maxUnpackedBytes = std::size_t{512} << 20; ///< Of all entries together.
    std::size_t maxEntries = 20000;
};

/// A zip file, whose entries are unpacked when they are read.
class Archive {
public:
    /// Held in memory. Throws `Error` if `file` is not a whole zip, names a path outside itself or one path twice, or
    /// declares more than the limits. The count of entries is read from the archive's end, before its directory.
    explicit Archive(Bytes file, const ArchiveLimits& limits = {});
    /// The same for a file on the disk, of which only the directory is held in memory: entries are read from the disk
    /// as they are unpacked. The file stays open, so that it may be replaced or removed meanwhile by its name.
    static Archive onDisk(const std::string& path, const ArchiveLimits& limits = {});
    ~Archive();
    Archive(Archive&&) noexcept;
    Archive& operator=(Archive&&) noexcept;

    /// The files, sorted; folders are left out.
    std::vector<std::string> names() const;
    bool contains(std::string_view name) const;

    /// Throws `Error` if the entry is absent or damaged, or declares more than `mostBytes`, which is found before any
    /// of it is unpacked. Real bytes are counted: unpacking stops as soon as an entry gives more than it declared, so
    /// no lie gets past the limit.
    Bytes read(std::string_view name, std::size_t mostBytes = SIZE_MAX) const;
    /// The first bytes of an entry, for its header: only they are unpacked. An entry of `count` bytes or fewer is read
    /// whole and checked as `read` checks it. Throws `Error` as `read`.
    Bytes readHead(std::string_view name, std::size_t count) const;
    /// A way to read the entry later as `read` does, on any thread and while the archive is read elsewhere, for an
    /// entry too long to read where the caller is. It holds what it needs of the archive, which may be gone by then.
    /// Throws `Error` at once if the entry is absent or declares more than `mostBytes`.
    std::function<Bytes()> reader(std::string_view name, std::size_t mostBytes = SIZE_MAX) const;

private:
    struct Contents;

    Archive();
    /// Opens the zip and reads its directory.
    void list(zip_source* source, const ArchiveLimits& limits);

    std::shared_ptr<Contents> contents_; ///< Shared with the readers that it gave.
};

/// Zips files by name. The same files always give the same bytes. Throws `Error`.
Bytes writeArchive(const std::map<std::string, Bytes>& files);

} // namespace platform
