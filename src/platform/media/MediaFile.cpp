#include "platform/media/MediaFile.h"

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Stopping.h"
#include "platform/media/Mp3Decoder.h"
#include "platform/media/Mp4Limits.h"
#include "platform/sound/Sound.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::size_t kWord = 4;
constexpr int kMostBoxes = 1000;
/// What finding a length may look at, in boxes of all levels: a lesson's video has a few dozen.
constexpr int kMostBoxesWalked = 20'000;
/// A time table is read this much at a time.
constexpr std::size_t kBlockBytes = 64 << 10;
constexpr std::size_t kRunBytes = 2 * kWord;
constexpr double kLongestSeconds = 24 * 60 * 60;
constexpr const char* kNotMedia = "it is not a whole MP4 or MP3 file";

std::uint64_t wordIn(std::string_view bytes, std::size_t at) {
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes.substr(at, kWord)) {
        number = number << 8 | byte;
    }
    return number;
}

} // namespace

MediaFile::MediaFile(const Files& files, std::string_view path) {
    if (const auto onDisk = files.diskPath(path)) {
        disk_.open(*onDisk, std::ios::binary | std::ios::ate);
    }
    if (disk_.is_open()) {
        size_ = static_cast<std::uint64_t>(disk_.tellg());
    } else if (auto bytes = files.read(path)) {
        bytes_ = std::move(*bytes);
        size_ = bytes_.size();
    } else {
        throw Error("there is no such file");
    }
}

void MediaFile::append(std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    bytes_ += bytes;
    grown_.notify_all();
}

void MediaFile::complete() {
    const std::lock_guard lock(mutex_);
    size_ = bytes_.size();
    grown_.notify_all();
}

std::optional<std::uint64_t> MediaFile::size() {
    const std::lock_guard lock(mutex_);
    return size_;
}

std::size_t MediaFile::read(std::uint64_t offset, std::span<char> into, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    grown_.wait(lock, stop, [&] { return size_ || offset < bytes_.size(); });
    if (offset >= size_.value_or(bytes_.size())) {
        return 0;
    }
    if (!disk_.is_open()) {
        return bytes_.copy(into.data(), into.size(), offset);
    }
    disk_.clear();
    disk_.seekg(static_cast<std::streamoff>(offset));
    return static_cast<std::size_t>(disk_.read(into.data(), static_cast<std::streamsize>(into.size())).gcount());
}

bool MediaFile::isMusic() {
    return beginsLikeMp3(bytesAt(0, kMp3SignatureBytes));
}

double MediaFile::seconds() {
    boxesWalked_ = 0;
    const std::uint64_t end = size().value_or(0);
    double length = 0;
    if (isMusic()) {
        length = probeSound(bytesAt(0, end)).seconds();
    } else {
        findBox("mdat", {0, end}); // A file that was cut short may still have its header.
        // The movie header holds a version word, two dates, the ticks to the second and the length in ticks.
        const std::uint64_t header = findBox("mvhd", findBox("moov", {0, end})).begin;
        const std::size_t width = numberAt(header, 1) == 1 ? 2 * kWord : kWord;
        const std::uint64_t rate = header + kWord + 2 * width;
        const std::uint64_t ticksPerSecond = numberAt(rate, kWord);
        length = ticksPerSecond > 0 ? static_cast<double>(numberAt(rate + kWord, width)) / ticksPerSecond : 0;
        // A video ends when its frames end, whatever its header says.
        if (const double frames = framesSeconds(); frames > 0) {
            constexpr double kLeastGap = 0.5;
            constexpr double kMostShare = 0.05;
            disagrees_ = std::abs(frames - length) > std::max(kLeastGap, kMostShare * frames);
            length = frames;
        }
    }
    if (length <= 0 || length > kLongestSeconds) {
        throw Refusal("it does not state its length");
    }
    return length;
}

double MediaFile::framesSeconds() {
    double longest = 0;
    double picture = 0;
    std::uint64_t runsLeft = kMostTimeRunsOfAFile;
    Extent rest = findBox("moov", {0, size().value_or(0)});
    for (int tracks = 0; tracks < kMostBoxes; ++tracks) {
        const std::optional<Extent> track = nextBox("trak", rest);
        if (!track) {
            break;
        }
        rest.begin = track->end;
        const std::optional<Extent> media = nextBox("mdia", *track);
        const std::optional<Extent> header = media ? nextBox("mdhd", *media) : std::nullopt;
        const std::optional<Extent> information = media ? nextBox("minf", *media) : std::nullopt;
        const std::optional<Extent> samples = information ? nextBox("stbl", *information) : std::nullopt;
        const std::optional<Extent> times = samples ? nextBox("stts", *samples) : std::nullopt;
        if (!header || !times) {
            continue;
        }
        // The media header is laid out as the movie's; the time table lists runs of samples and the ticks of each.
        const std::size_t width = numberAt(header->begin, 1) == 1 ? 2 * kWord : kWord;
        const std::uint64_t ticksPerSecond = numberAt(header->begin + kWord + 2 * width, kWord);
        // After its version and its count come the runs. A table that claims more runs than a lesson's video has
        // frames is refused, whatever it holds; one that claims more than it holds is read as far as it holds.
        if (times->end - times->begin < 2 * kWord) {
            throw Refusal(kNotMedia);
        }
        const std::uint64_t claimed = numberAt(times->begin + kWord, kWord);
        const std::uint64_t runs = std::min(claimed, (times->end - times->begin - 2 * kWord) / kRunBytes);
        if (claimed > kMostFramesOfATrack || runs > runsLeft) {
            throw Refusal("its time tables are longer than a lesson's video needs");
        }
        runsLeft -= runs;
        double ticks = 0;
        for (std::uint64_t run = 0; run < runs;) {
            stopIfAsked();
            const std::uint64_t some = std::min<std::uint64_t>(runs - run, kBlockBytes / kRunBytes);
            const Bytes block = bytesAt(times->begin + 2 * kWord + run * kRunBytes, some * kRunBytes);
            if (block.size() != some * kRunBytes) {
                throw Refusal(kNotMedia);
            }
            for (std::size_t at = 0; at < block.size(); at += kRunBytes) {
                ticks += static_cast<double>(wordIn(block, at)) * static_cast<double>(wordIn(block, at + kWord));
            }
            run += some;
        }
        if (ticksPerSecond > 0) {
            const double seconds = ticks / static_cast<double>(ticksPerSecond);
            const std::optional<Extent> handler = nextBox("hdlr", *media);
            if (handler && bytesAt(handler->begin + 2 * kWord, kWord) == "vide") {
                picture = std::max(picture, seconds);
            }
            longest = std::max(longest, seconds);
        }
    }
    return picture > 0 ? picture : longest;
}

bool MediaFile::hasSound() {
    if (isMusic()) {
        return true;
    }
    boxesWalked_ = 0;
    Extent rest = findBox("moov", {0, size().value_or(0)});
    for (int tracks = 0; tracks < kMostBoxes; ++tracks) {
        const std::optional<Extent> track = nextBox("trak", rest);
        if (!track) {
            break;
        }
        // The handler box names the kind of track in its third word.
        if (bytesAt(findBox("hdlr", findBox("mdia", *track)).begin + 2 * kWord, kWord) == "soun") {
            return true;
        }
        rest.begin = track->end;
    }
    return false;
}

Bytes MediaFile::bytesAt(std::uint64_t offset, std::size_t count) {
    Bytes bytes(count, '\0');
    bytes.resize(read(offset, bytes));
    return bytes;
}

std::uint64_t MediaFile::numberAt(std::uint64_t offset, std::size_t width) {
    std::uint64_t number = 0;
    for (const unsigned char byte : bytesAt(offset, width)) {
        number = number << 8 | byte;
    }
    return number;
}

/// A box begins with its size and its type. A size of 1 is followed by a longer one, and 0 takes all that is left.
std::optional<MediaFile::Extent> MediaFile::nextBox(std::string_view type, Extent within) {
    std::uint64_t at = within.begin;
    for (int boxes = 0; boxes < kMostBoxes && at + 2 * kWord <= within.end; ++boxes) {
        if (++boxesWalked_ > kMostBoxesWalked) {
            throw Refusal("its header has more boxes than a lesson's video");
        }
        const std::uint64_t stated = numberAt(at, kWord);
        const std::uint64_t head = stated == 1 ? 4 * kWord : 2 * kWord;
        const std::uint64_t left = within.end - at;
        const std::uint64_t size = stated == 1 ? numberAt(at + 2 * kWord, 2 * kWord) : stated == 0 ? left : stated;
        if (size < head || size > left) {
            break;
        }
        if (bytesAt(at + kWord, kWord) == type) {
            return Extent{at + head, at + size};
        }
        at += size;
    }
    return std::nullopt;
}

MediaFile::Extent MediaFile::findBox(std::string_view type, Extent within) {
    const std::optional<Extent> box = nextBox(type, within);
    if (!box) {
        throw Refusal(kNotMedia);
    }
    return *box;
}

} // namespace platform
