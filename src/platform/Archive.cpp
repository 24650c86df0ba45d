/*
 * Reads zip archives from memory or disk and writes them, leaving packing and unpacking to libzip.
 * The record at an archive's end is checked first; then `list` walks the directory once and maps
 * each file's confined path to its index and declared size, where later lookups find it. `read`
 * and `readHead` unpack through the zip that `list` opened, while the functions that `reader`
 * gives share a second one, opened at first use under a mutex. The archive and those functions own
 * one `Contents` together, which lives until the last of them is gone.
 */
#include "platform/Archive.h"

#include "platform/Error.h"
#include "platform/Files.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <mutex>
#include <system_error>
#include <tuple>

namespace platform {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The first of January 1980, where a zip's calendar begins.
constexpr zip_uint16_t kFixedDate = 1U << 5U | 1U;

// The bytes are not copied: they must stay in place until the source, and any zip that holds a
// share of it, is gone.
Source sourceOf(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The zip takes a share of `source`.
Zip openZip(zip_source_t* source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Zip zip(zip_open_from_source(source, flags, &error), zip_discard);
    // Copied into a string before `zip_error_fini`, which frees what the error holds.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!zip) {
        throw Error("the file is not a whole zip archive: " + reason);
    }
    // A successful open takes over the caller's reference, so one is added for the caller's
    // `Source` to free. After a failed open nothing was taken, and the throw above comes before
    // this.
    zip_source_keep(source);
    return zip;
}

// Such content hardly shrinks, so `addEntry` stores it as it is. The case of letters counts:
// `a.png` is stored, `a.PNG` is deflated.
bool isCompressedAlready(std::string_view name) {
    constexpr std::array kEndings{".png", ".jpg", ".jpeg", ".mp3", ".ogg", ".mp4"};
    return std::ranges::any_of(kEndings, [name](const char* ending) { return name.ends_with(ending); });
}

// `content` must outlive the zip's closing, since libzip reads it only then.
void addEntry(zip_t* zip, const std::string& name, std::string_view content) {
    if (!confinedPath(name)) {
        throw Error("\"" + name + "\" is not a path inside the archive");
    }
    const Source source = sourceOf(content);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        throw Error("cannot zip " + name + ": " + zip_strerror(zip));
    }
    // The zip took over the reference when the entry was added, so `source` needs another of its
    // own to free.
    zip_source_keep(source.get());
    constexpr zip_uint32_t kBalancedLevel = 6;
    const bool store = isCompressedAlready(name);
    zip_set_file_compression(zip, index, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : kBalancedLevel);
    // A fixed time in place of the present one keeps the output the same from run to run.
    zip_file_set_dostime(zip, index, 0, kFixedDate, 0);
}

// Goes from the last byte to the first, so that the highest is shifted furthest: the bytes 34 12
// (hex) give 12, then 1234. The caller makes sure that `offset + width` lies within `bytes`.
std::uint64_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t width) {
    std::uint64_t number = 0;
    for (std::size_t i = width; i-- > 0;) {
        number = number << 8U | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return number;
}

/// Gives the bytes of the file from an offset, as many as it has up to a count.
using BytesAt = std::function<std::string(std::uint64_t offset, std::size_t count)>;

/// Reads the record at the end of the archive, and that of its larger form if there is one, so that a directory of
/// too many entries is refused before it is read. A damaged end is left to libzip.
void checkEntryCount(const BytesAt& bytesAt, std::uint64_t size, std::size_t maxEntries) {
    constexpr std::string_view kEnd = "PK\5\6";
    constexpr std::string_view kLargeEndLocator = "PK\6\7";
    constexpr std::size_t kEndBytes = 22;
    constexpr std::size_t kLocatorBytes = 20;
    constexpr std::size_t kLargeEndBytes = 56;
    constexpr std::size_t kLeastEntryBytes = 46; ///< Of an entry in the directory, whose name is empty.
    constexpr std::size_t kLongestComment = 0xffff;
    // The record may be followed by a comment of up to 65535 bytes, so it starts within the last
    // 65557. A file of 100000 bytes is searched from 34443, a shorter one than 65557 from 0.
    const std::uint64_t searchedFrom = size - std::min<std::uint64_t>(size, kEndBytes + kLongestComment);
    const std::string tail = bytesAt(searchedFrom, size - searchedFrom);
    const std::size_t found = tail.rfind(kEnd);
    if (found == std::string::npos || found + kEndBytes > tail.size()) {
        return;
    }
    const std::uint64_t end = searchedFrom + found;
    std::uint64_t entries = littleEndian(tail, found + 10, 2);
    std::uint64_t directoryBytes = littleEndian(tail, found + 12, 4);
    // The locator stands right before the end record. Without the test of `end`, the subtraction
    // would wrap round in a file with fewer than 20 bytes there.
    if (const std::string locator = end >= kLocatorBytes ? bytesAt(end - kLocatorBytes, kLocatorBytes) : "";
        locator.size() == kLocatorBytes && locator.starts_with(kLargeEndLocator)) {
        const std::uint64_t largeEnd = littleEndian(locator, 8, 8);
        // An offset past the end is not followed, and a record cut short by the end of the file
        // fails the test of its size.
        if (const std::string large = largeEnd < size ? bytesAt(largeEnd, kLargeEndBytes) : "";
            large.size() == kLargeEndBytes && large.starts_with("PK\6\6")) {
            // The greater number counts, so a small one in either record cannot hide a large one
            // in the other.
            entries = std::max(entries, littleEndian(large, 32, 8));
            directoryBytes = std::max(directoryBytes, littleEndian(large, 40, 8));
        }
    }
    // The directory's length is held to the limit as well as the count. With a limit of 20000, one
    // of 920046 bytes is refused even if the count says 1, as 920046 / 46 is 20001.
    if (entries > maxEntries || directoryBytes / kLeastEntryBytes > maxEntries) {
        throw Error("the archive has more than " + std::to_string(maxEntries) + " entries");
    }
}

} // namespace

struct Archive::Contents {
    struct Entry {
        zip_uint64_t index = 0;
        std::size_t declaredBytes = 0;
    };

    // Compares the declared size alone, before anything is unpacked; `readEntry` then holds the
    // entry to that size.
    const Entry& find(std::string_view name, std::size_t mostBytes) const {
        const auto found = entries.find(name);
        if (found == entries.end()) {
            throw Error("the archive has no " + std::string(name));
        }
        if (found->second.declaredBytes > mostBytes) {
            throw Error(std::string(name) + " unpacks to more than " + std::to_string(mostBytes) + " bytes");
        }
        return found->second;
    }

    /// A second zip of the same file, for readers on other threads, so that they never wait for `zip` nor it for them.
    zip_t* readersZip() {
        // The caller holds `readersTurn`. If opening throws, `readers` stays null and the next
        // call tries again.
        if (!readers) {
            Source source(nullptr, zip_source_free);
            if (diskFile < 0) {
                source = sourceOf(file);
            } else if (std::FILE* again = std::fopen(("/proc/self/fd/" + std::to_string(diskFile)).c_str(), "rbe")) {
                // The same file, even if it has been replaced or removed by its name since, with a place of its own.
                zip_error_t error;
                zip_error_init(&error);
                source.reset(zip_source_filep_create(again, 0, -1, &error));
                zip_error_fini(&error);
                if (!source) {
                    // libzip did not take the stream, so it is closed here.
                    std::fclose(again);
                }
            }
            if (!source) {
                throw Error("cannot read the archive again");
            }
            readers = openZip(source.get(), ZIP_RDONLY);
        }
        return readers.get();
    }

    // Declared before both zips, and so destroyed after them, because they read from it without a
    // copy. Empty for an archive on the disk.
    Bytes file;
    // The stream behind it belongs to the source that `zip` holds, so it stays valid as long as
    // `zip` is open.
    int diskFile = -1; ///< Its descriptor, when it is read from the disk.
    Zip zip{nullptr, zip_discard};
    std::map<std::string, Entry, std::less<>> entries;
    std::mutex readersTurn; ///< Guards `readers`.
    Zip readers{nullptr, zip_discard};
};

namespace {

/// Reads on past the declared end, which shows an entry that is longer, and makes libzip compare the checksum.
Bytes readEntry(zip_t* zip, std::string_view name, zip_uint64_t index, std::size_t declaredBytes) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip, index, 0), zip_fclose);
    Bytes content(declaredBytes, '\0');
    char beyond = 0;
    // For an entry declared as 10 bytes, the first read must give 10 and the second 0. A second
    // read of 1 means that there is more, and a negative one that the checksum or the data is
    // wrong.
    if (!entry || zip_fread(entry.get(), content.data(), declaredBytes) != static_cast<zip_int64_t>(declaredBytes) ||
        zip_fread(entry.get(), &beyond, 1) != 0) {
        throw Error(std::string(name) + " is damaged, or not of the size that the archive declares");
    }
    return content;
}

} // namespace

Archive::Archive(Bytes file, const ArchiveLimits& limits) : contents_(std::make_shared<Contents>()) {
    if (file.empty()) {
        throw Error("the file is not a whole zip archive: it is empty");
    }
    const std::string_view whole = file;
    checkEntryCount(
        [whole](std::uint64_t offset, std::size_t count) { return std::string(whole.substr(offset, count)); },
        whole.size(), limits.maxEntries);
    // Moved to its final place before a source is made over it: a move may change the address of
    // the bytes. `whole` must not be used from here on.
    contents_->file = std::move(file);
    list(sourceOf(contents_->file).get(), limits);
}

Archive Archive::onDisk(const std::string& path, const ArchiveLimits& limits) {
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (file == nullptr) {
        throw Error("cannot read " + path + ": " + std::generic_category().message(errno));
    }
    // Once the file has been given to libzip, libzip closes it.
    zip_error_t error;
    zip_error_init(&error);
    const Source source(zip_source_filep_create(file, 0, -1, &error), zip_source_free);
    zip_error_fini(&error);
    if (!source) {
        std::fclose(file);
        throw Error("cannot read " + path);
    }
    // Moves the stream that libzip also reads, so it is used only before `list`. Gives fewer bytes
    // than asked for at the end of the file.
    const auto bytesAt = [file](std::uint64_t offset, std::size_t count) {
        std::string bytes(count, '\0');
        if (::fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0) {
            return std::string();
        }
        bytes.resize(std::fread(bytes.data(), 1, count, file));
        return bytes;
    };
    if (::fseeko(file, 0, SEEK_END) != 0) {
        throw Error("cannot read " + path);
    }
    const auto size = static_cast<std::uint64_t>(::ftello(file));
    if (size == 0) {
        throw Error("the file is not a whole zip archive: it is empty");
    }
    checkEntryCount(bytesAt, size, limits.maxEntries);
    Archive archive;
    archive.list(source.get(), limits);
    archive.contents_->diskFile = ::fileno(file);
    return archive;
}

Archive::Archive() : contents_(std::make_shared<Contents>()) {}

void Archive::list(zip_source_t* source, const ArchiveLimits& limits) {
    contents_->zip = openZip(source, ZIP_RDONLY);
    zip_t* zip = contents_->zip.get();

    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip, 0));
    if (count > limits.maxEntries) {
        throw Error("the archive has more than " + std::to_string(limits.maxEntries) + " entries");
    }
    // Counting down avoids a sum that could overflow. With a limit of 100, an entry of 60 leaves
    // 40, and a next one of 50 is refused.
    std::size_t room = limits.maxUnpackedBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip, index, 0, &entry) != 0) {
            throw Error(std::string("the archive is damaged: ") + zip_strerror(zip));
        }
        const std::string name = entry.name;
        const std::optional<std::string> path = confinedPath(name);
        if (!path) {
            throw Error("the archive names a path outside itself: " + name);
        }
        if (entry.size > room) {
            throw Error("the archive unpacks to more than " + std::to_string(limits.maxUnpackedBytes) + " bytes");
        }
        room -= entry.size;
        // Folders have passed the checks above but are not listed. The key is the path from
        // `confinedPath`, so two names that it turns into the same path are duplicates.
        if (!name.ends_with('/') && !contents_->entries.try_emplace(*path, index, entry.size).second) {
            throw Error("the archive holds two entries named " + *path);
        }
    }
}

Archive::~Archive() = default;
Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;

std::vector<std::string> Archive::names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : contents_->entries) {
        names.push_back(name);
    }
    return names;
}

bool Archive::contains(std::string_view name) const {
    return contents_->entries.contains(name);
}

// Takes no lock on `zip`, so calls of this and `readHead` on one archive must not overlap; other
// threads use `reader`.
Bytes Archive::read(std::string_view name, std::size_t mostBytes) const {
    const auto [index, declaredBytes] = contents_->find(name, mostBytes);
    return readEntry(contents_->zip.get(), name, index, declaredBytes);
}

Bytes Archive::readHead(std::string_view name, std::size_t count) const {
    // No limit is needed here, as at most `count` bytes are unpacked.
    const auto [index, declaredBytes] = contents_->find(name, SIZE_MAX);
    if (declaredBytes <= count) {
        return readEntry(contents_->zip.get(), name, index, declaredBytes);
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(contents_->zip.get(), index, 0),
                                                                   zip_fclose);
    // The entry is longer than `count`, so it is left unfinished and its checksum is not compared.
    Bytes head(count, '\0');
    if (!entry || zip_fread(entry.get(), head.data(), head.size()) != static_cast<zip_int64_t>(head.size())) {
        throw Error(std::string(name) + " is damaged, or not of the size that the archive declares");
    }
    return head;
}

std::function<Bytes()> Archive::reader(std::string_view name, std::size_t mostBytes) const {
    const auto [index, declaredBytes] = contents_->find(name, mostBytes);
    // The name is copied because the view may be gone when the function runs. The lock is held
    // while unpacking, so these functions wait for one another.
    return [contents = contents_, name = std::string(name), index, declaredBytes] {
        const std::lock_guard turn(contents->readersTurn);
        return readEntry(contents->readersZip(), name, index, declaredBytes);
    };
}

Bytes writeArchive(const std::map<std::string, Bytes>& files) {
    if (files.empty()) {
        throw Error("an archive needs at least one file");
    }
    // Keeps its own share of the output, which can thus be read after the zip is closed.
    const Source output = sourceOf({});
    Zip zip = openZip(output.get(), ZIP_TRUNCATE);
    for (const auto& [name, content] : files) {
        addEntry(zip.get(), name, content);
    }
    if (zip_close(zip.get()) != 0) {
        throw Error(std::string("cannot write the archive: ") + zip_strerror(zip.get()));
    }
    // A successful `zip_close` has freed the zip, and discarding it again would free it twice.
    // After a failed one it is still owned, and `zip` discards it as the error is thrown.
    std::ignore = zip.release();

    zip_stat_t written;
    if (zip_source_stat(output.get(), &written) != 0 || zip_source_open(output.get()) != 0) {
        throw Error("cannot read back the archive");
    }
    Bytes file(written.size, '\0');
    zip_source_read(output.get(), file.data(), file.size());
    zip_source_close(output.get());
    return file;
}

} // namespace platform
