/*
 * Turns the moov box of an MP4 file into one Mp4Track, leaving the coded frames themselves unread.
 * readMp4Track loads that box into memory, walks its trak boxes to the first with the wanted
 * handler, and fills a track from it: coding and setup, then the sample tables, then a shift of
 * all times by the edit list. The parsing goes through Cursor, whose views point into the loaded
 * header, so the header has to outlive them. Input that breaks a bound or contradicts itself ends
 * in refuse, which throws.
 */
#include "platform/media/module/Mp4Track.h"

#include "platform/Error.h"
#include "platform/media/Mp4Limits.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// Bounds the boxes walked in one call of Cursor::box or movieHeader. Past it the walk ends as if
// the box were absent.
constexpr int kMostBoxes = 1000;
/// The header of a lesson's video is a few kilobytes; one of hours is a few megabytes.
constexpr std::uint64_t kMostHeaderBytes = 64 << 20;
constexpr std::uint32_t kMostSampleBytes = 32 << 20;
constexpr std::size_t kMostSetupBytes = 1 << 16;

// Since this never returns, callers need no value to give back after it; movieHeader ends on such
// a call.
[[noreturn]] void refuse(const char* why) {
    throw Refusal(std::string("it does not decode: ") + why);
}

/// Reads numbers and boxes from bytes in memory, and refuses to read past their end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t number(std::size_t width) {
        std::uint64_t value = 0;
        // The bytes are taken as unsigned, or one above 0x7f would be sign-extended and spoil the
        // higher bits. Big-endian: 00 00 01 02 gives 258. Widths up to 8 fit the result.
        for (const unsigned char byte : take(width)) {
            value = value << 8 | byte;
        }
        return value;
    }
    std::string_view take(std::size_t count) {
        // Compared with what is left, not by adding to at_, so a huge count cannot wrap around.
        // The subtraction holds because at_ never passes the end.
        if (count > bytes_.size() - at_) {
            refuse("its header is cut short");
        }
        return bytes_.substr(std::exchange(at_, at_ + count), count);
    }
    void skip(std::size_t count) { take(count); }
    std::string_view rest() const { return bytes_.substr(at_); }
    bool atEnd() const { return at_ == bytes_.size(); }

    /// The content of the next box of that type among those that follow, or nothing.
    std::optional<std::string_view> box(std::string_view type) {
        // The cursor stays behind the box it returns, so calling again finds the next of that
        // type, which is how readMp4Track goes through the tracks. Boxes skipped on the way are
        // not seen again: a search in any order needs a fresh Cursor.
        for (int boxes = 0; boxes < kMostBoxes && bytes_.size() - at_ >= 8; ++boxes) {
            const std::uint64_t stated = number(4);
            const std::string_view found = take(4);
            const std::size_t head = stated == 1 ? 16 : 8;
            // A stated size counts the head too: 24 means 16 bytes of content. 1 means that a
            // 64-bit size follows, making the head 16 bytes. 0 means all that is left, plus the 8
            // bytes of head already taken.
            const std::uint64_t size = stated == 1 ? number(8) : stated == 0 ? bytes_.size() - at_ + 8 : stated;
            // The first test keeps size - head from wrapping below zero in the second.
            if (size < head || size - head > bytes_.size() - at_) {
                refuse("a box reaches past its parent");
            }
            const std::string_view content = take(size - head);
            if (found == type) {
                return content;
            }
        }
        return std::nullopt;
    }
    std::string_view needBox(std::string_view type) {
        const auto content = box(type);
        if (!content) {
            refuse("a table is missing");
        }
        return *content;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Each call searches from the parent's beginning, so the order of the boxes inside it does not
// matter. The view returned points into the parent's bytes, not into the temporary Cursor.
std::string_view boxIn(std::string_view parent, std::string_view type) {
    return Cursor(parent).needBox(type);
}

/// A full box begins with a version and three bytes of flags.
int versionOf(Cursor& cursor) {
    // Moves the cursor past all four bytes, so call it once, before the fields are read.
    const auto version = static_cast<int>(cursor.number(1));
    cursor.skip(3);
    return version;
}

/// The entries of a table: a full box whose count comes first. The count may not claim more than the box holds.
std::uint64_t entriesIn(Cursor& table, std::size_t entryBytes) {
    versionOf(table);
    const std::uint64_t count = table.number(4);
    // Dividing avoids an overflow of count times entryBytes: with 100 bytes left and entries of 8,
    // at most 12 are accepted. The cursor is left at the first entry.
    if (count > table.rest().size() / entryBytes) {
        refuse("a table claims more than it holds");
    }
    if (count > kMostFramesOfATrack) {
        refuse("a table is longer than a lesson's video needs");
    }
    return count;
}

/// The moov box, read whole from the file.
Bytes movieHeader(const MediaInput& input) {
    // An input of unknown size counts as empty and is refused below as not being an MP4 file.
    const std::uint64_t end = input.size().value_or(0);
    std::uint64_t at = 0;
    for (int boxes = 0; boxes < kMostBoxes && at + 8 <= end; ++boxes) {
        Bytes head(16, '\0');
        // The last box may have fewer than 16 bytes left. Shrinking to what was read makes the
        // cursor refuse a long size that is not there, rather than read zeros.
        head.resize(input.read(at, head));
        Cursor cursor(head);
        const std::uint64_t stated = cursor.number(4);
        const std::string_view type = cursor.take(4);
        const std::uint64_t size = stated == 1 ? cursor.number(8) : stated == 0 ? end - at : stated;
        const std::uint64_t headBytes = stated == 1 ? 16 : 8;
        // A size smaller than its head would keep the walk from moving on. Leaving the loop here
        // leads to the refusal at the end.
        if (size < headBytes || size > end - at) {
            break;
        }
        if (type == "moov") {
            // Checked before the memory is set aside, since the size is only the file's claim.
            if (size - headBytes > kMostHeaderBytes) {
                refuse("its header is too large");
            }
            Bytes content(size - headBytes, '\0');
            if (input.read(at + headBytes, content) != content.size()) {
                refuse("its header is cut short");
            }
            return content;
        }
        at += size;
    }
    refuse("it is not an MP4 file");
}

/// Reads the size of a descriptor in the sound's setup: seven bits a byte, while the top bit is set.
std::size_t descriptorSize(Cursor& cursor) {
    std::size_t size = 0;
    for (int byte = 0; byte < 4; ++byte) {
        const std::uint64_t part = cursor.number(1);
        // For example, 81 02 gives 1 << 7 | 2 = 130, and 80 80 80 22 gives 34. At most four bytes
        // are read, so the size stays below 2^28.
        size = size << 7 | (part & 0x7f);
        if ((part & 0x80) == 0) {
            break;
        }
    }
    return size;
}

/// The sound's setup lies in a chain of descriptors: the stream's, its decoder's, and that decoder's own bytes.
void readSoundSetup(std::string_view esds, Mp4Track& track) {
    Cursor cursor(esds);
    versionOf(cursor);
    if (cursor.number(1) != 3) {
        refuse("its sound is not described");
    }
    Cursor stream(cursor.take(std::min(descriptorSize(cursor), cursor.rest().size())));
    stream.skip(2);
    // Each of these three flags announces an optional field. They have to be stepped over in this
    // order, or the tag that follows would be read from the wrong place.
    const std::uint64_t flags = stream.number(1);
    if ((flags & 0x80) != 0) {
        stream.skip(2);
    }
    if ((flags & 0x40) != 0) {
        stream.skip(stream.number(1));
    }
    if ((flags & 0x20) != 0) {
        stream.skip(2);
    }
    if (stream.number(1) != 4) {
        refuse("its sound is not described");
    }
    Cursor decoder(stream.take(std::min(descriptorSize(stream), stream.rest().size())));
    constexpr std::uint64_t kAac = 0x40;
    if (decoder.number(1) != kAac) {
        refuse("its sound is not AAC");
    }
    track.coding = Mp4Track::Coding::Aac;
    // Steps over the fixed fields between the coding and the decoder's own bytes. If none follow,
    // or another tag does, setup stays empty and the track is still accepted.
    decoder.skip(12);
    if (!decoder.atEnd() && decoder.number(1) == 5) {
        track.setup = decoder.take(std::min(descriptorSize(decoder), decoder.rest().size()));
    }
}

/// The first entry of the sample descriptions: which coding, at which size or rate, set up how.
void readDescription(std::string_view stsd, bool isPicture, Mp4Track& track) {
    Cursor table(stsd);
    versionOf(table);
    if (table.number(4) == 0) {
        refuse("a track describes no coding");
    }
    const std::uint64_t size = table.number(4);
    const std::string_view type = table.take(4);
    if (size < 8) {
        refuse("a box reaches past its parent");
    }
    // The size counts the 8 bytes of size and type already taken. A cursor of its own keeps the
    // search for child boxes inside this entry.
    Cursor entry(table.take(size - 8));
    entry.skip(8); // Reserved, and the index of the data's reference.
    if (isPicture) {
        if (type != "avc1" && type != "avc3") {
            refuse("its picture is not H.264");
        }
        entry.skip(16);
        track.width = static_cast<int>(entry.number(2));
        track.height = static_cast<int>(entry.number(2));
        entry.skip(50); // Resolutions, frame count, the compressor's name, depth and a reserved word.
        // The whole content of the box is copied into the track. The coding is not set here,
        // because H264 is already its default.
        track.setup = entry.needBox("avcC");
    } else {
        if (type != "mp4a") {
            refuse("its sound is not AAC");
        }
        const std::uint64_t version = entry.number(2);
        entry.skip(6);
        track.channels = static_cast<int>(entry.number(2));
        entry.skip(6);
        // The rate is a fixed-point number with 16 bits of fraction: 0xBB800000 gives 48000.
        track.sampleRate = static_cast<int>(entry.number(4) >> 16);
        // Versions 1 and 2 of the entry put more fixed fields before the child boxes, and the
        // search for esds has to begin behind them.
        entry.skip(version == 1 ? 16 : version == 2 ? 36 : 0);
        readSoundSetup(entry.needBox("esds"), track);
    }
    if (track.setup.size() > kMostSetupBytes) {
        refuse("its setup is too large");
    }
}

/// Decoding times, from runs of samples that last alike.
void readTimes(std::string_view stts, Mp4Track& track) {
    Cursor table(stts);
    std::int64_t ticks = 0;
    std::size_t sample = 0;
    for (std::uint64_t run = entriesIn(table, 8); run > 0; --run) {
        const std::uint64_t count = table.number(4);
        const auto each = static_cast<std::int64_t>(table.number(4));
        // A run may claim billions of samples, so the loop also stops at the end of the list. Runs
        // of 2 samples lasting 1000 and 1 lasting 500 give the times 0, 1000 and 2000.
        for (std::uint64_t at = 0; at < count && sample < track.samples.size(); ++at, ++sample) {
            track.samples[sample].decodedAt = ticks;
            // Stands as it is when there is no ctts box; otherwise readShowingOffsets adds to it,
            // and so has to run later.
            track.samples[sample].shownAt = ticks;
            ticks += each;
        }
    }
    if (sample != track.samples.size()) {
        refuse("its tables disagree on the number of frames");
    }
}

/// How much later than it is decoded each sample is shown, in runs.
void readShowingOffsets(std::string_view ctts, Mp4Track& track) {
    Cursor table(ctts);
    std::size_t sample = 0;
    for (std::uint64_t run = entriesIn(table, 8); run > 0; --run) {
        const std::uint64_t count = table.number(4);
        // Taken as signed whatever the table's version: 0xFFFFFE00 is -512. Samples that the runs
        // do not reach keep their decoding time.
        const auto offset = static_cast<std::int32_t>(static_cast<std::uint32_t>(table.number(4)));
        for (std::uint64_t at = 0; at < count && sample < track.samples.size(); ++at, ++sample) {
            track.samples[sample].shownAt += offset;
        }
    }
}

/// Where each sample lies: chunks lie at the offsets of one table, and another says how many samples each holds.
void readPlaces(std::string_view stbl, Mp4Track& track, std::uint64_t fileSize) {
    std::vector<std::uint64_t> chunks;
    if (const auto stco = Cursor(stbl).box("stco")) {
        Cursor table(*stco);
        for (std::uint64_t count = entriesIn(table, 4); count > 0; --count) {
            chunks.push_back(table.number(4));
        }
    } else {
        Cursor table(boxIn(stbl, "co64"));
        for (std::uint64_t count = entriesIn(table, 8); count > 0; --count) {
            chunks.push_back(table.number(8));
        }
    }
    Cursor runs(boxIn(stbl, "stsc"));
    std::uint64_t runCount = entriesIn(runs, 12);
    // The current run is held in these two, and the runs still unread stay in the cursor. Without
    // runs both are 0, no sample is placed, and any track with samples is refused at the end.
    std::uint64_t firstChunk = runCount > 0 ? runs.number(4) : 0;
    std::uint64_t perChunk = runCount > 0 ? runs.number(4) : 0;
    if (runCount > 0) {
        runs.skip(4);
    }
    std::size_t sample = 0;
    for (std::uint64_t chunk = 1; chunk <= chunks.size() && sample < track.samples.size(); ++chunk) {
        // Peeks at the next run through a copy, so the cursor moves only once that run begins.
        // Runs (first chunk 1, 3 samples) and (3, 2) over four chunks give 3, 3, 2 and 2 samples.
        while (runCount > 1 && Cursor(runs.rest()).number(4) <= chunk) {
            firstChunk = runs.number(4);
            perChunk = runs.number(4);
            runs.skip(4);
            --runCount;
        }
        // Chunks are numbered from 1. This happens when the first run begins later, leaving chunks
        // that no run describes.
        if (firstChunk > chunk) {
            refuse("its chunks are out of order");
        }
        std::uint64_t offset = chunks[chunk - 1];
        for (std::uint64_t at = 0; at < perChunk && sample < track.samples.size(); ++at, ++sample) {
            Mp4Sample& each = track.samples[sample];
            // Samples lie back to back in a chunk: at offset 1000, sizes 200 and 300 lie at 1000
            // and 1200. Testing the offset first keeps the subtraction from wrapping.
            if (offset > fileSize || each.size > fileSize - offset) {
                refuse("a frame lies outside the file");
            }
            each.offset = offset;
            offset += each.size;
        }
    }
    if (sample != track.samples.size()) {
        refuse("its tables disagree on the number of frames");
    }
}

// The order matters: the sizes make the list that the other tables fill, and readPlaces adds them
// up to find the offsets.
void readSampleTables(std::string_view stbl, Mp4Track& track, std::uint64_t fileSize) {
    Cursor sizes(boxIn(stbl, "stsz"));
    versionOf(sizes);
    const std::uint64_t common = sizes.number(4);
    const std::uint64_t count = sizes.number(4);
    if (common == 0 && count > sizes.rest().size() / 4) {
        refuse("a table claims more than it holds");
    }
    if (count > kMostFramesOfATrack) {
        refuse("a track has more frames than a lesson's video");
    }
    // Frames of one size are listed by their number alone: they must fit in the file before room is made for them.
    if (common != 0 && count > fileSize / common) {
        refuse("its frames would not fit in the file");
    }
    track.samples.resize(count);
    for (Mp4Sample& sample : track.samples) {
        const std::uint64_t size = common != 0 ? common : sizes.number(4);
        if (size > kMostSampleBytes) {
            refuse("a frame is too large");
        }
        sample.size = static_cast<std::uint32_t>(size);
    }
    readTimes(boxIn(stbl, "stts"), track);
    if (const auto ctts = Cursor(stbl).box("ctts")) {
        readShowingOffsets(*ctts, track);
    }
    readPlaces(stbl, track, fileSize);
    if (const auto stss = Cursor(stbl).box("stss")) {
        Cursor table(*stss);
        for (std::uint64_t keys = entriesIn(table, 4); keys > 0; --keys) {
            const std::uint64_t number = table.number(4);
            // Samples are numbered from 1 here, so 0 would reach before the list. Numbers outside
            // it are passed over.
            if (number >= 1 && number <= track.samples.size()) {
                track.samples[number - 1].isKey = true;
            }
        }
    } else {
        // Without this table every sample is a key frame, as is usual for sound.
        for (Mp4Sample& sample : track.samples) {
            sample.isKey = true;
        }
    }
}

/// The first edit says which of the media's ticks is the track's beginning, after a pause in the movie's ticks if
/// an empty edit comes first.
std::int64_t editedStart(std::string_view trak, std::int64_t ticksPerSecond, std::int64_t movieTicksPerSecond) {
    const auto edits = Cursor(trak).box("edts");
    const auto list = edits ? Cursor(*edits).box("elst") : std::nullopt;
    if (!list) {
        return 0;
    }
    Cursor table(*list);
    const int version = versionOf(table);
    const std::size_t width = version == 1 ? 8 : 4;
    const std::uint64_t count = table.number(4);
    if (count > table.rest().size() / (2 * width + 4)) {
        refuse("a table claims more than it holds");
    }
    std::int64_t pause = 0;
    for (std::uint64_t edit = 0; edit < count; ++edit) {
        const auto lasts = static_cast<std::int64_t>(table.number(width));
        const std::uint64_t raw = table.number(width);
        table.skip(4);
        // A 4-byte start has to be widened with its sign, or the -1 that marks an empty edit would
        // read as 4294967295.
        const auto from =
            width == 4 ? static_cast<std::int64_t>(static_cast<std::int32_t>(raw)) : static_cast<std::int64_t>(raw);
        if (from == -1) {
            if (movieTicksPerSecond > 0) {
                // The pause is stated in the movie's ticks: 500 at 1000 a second become 24000 for
                // a track of 48000.
                pause += lasts * ticksPerSecond / movieTicksPerSecond;
            }
            continue;
        }
        // Only the first edit that is not empty counts. The caller subtracts this value, so a
        // pause makes it smaller and the samples later.
        return from - pause;
    }
    return -pause;
}

} // namespace

// Looks through the whole list, since showing times need not rise in decoding order. Gives 0 when
// no key frame is early enough, and also for an empty track, so check for samples before using it
// as an index.
std::size_t Mp4Track::sampleBefore(std::int64_t ticks) const {
    std::size_t chosen = 0;
    for (std::size_t sample = 0; sample < samples.size(); ++sample) {
        if (samples[sample].isKey && samples[sample].shownAt <= ticks) {
            chosen = sample;
        }
    }
    return chosen;
}

// Frames may be shown in another order than decoded, so the first sample need not be the earliest.
// The result can be negative once the edit list has shifted the times.
std::int64_t Mp4Track::firstShownAt() const {
    std::int64_t first = std::numeric_limits<std::int64_t>::max();
    for (const Mp4Sample& sample : samples) {
        first = std::min(first, sample.shownAt);
    }
    return samples.empty() ? 0 : first;
}

std::optional<Mp4Track> readMp4Track(const MediaInput& input, Track kind) {
    const bool isPicture = kind == Track::Picture;
    const Bytes header = movieHeader(input);
    Cursor movie(header);
    std::int64_t movieTicksPerSecond = 0;
    if (const auto mvhd = Cursor(header).box("mvhd")) {
        Cursor fields(*mvhd);
        // The two dates before the rate take 8 bytes each in version 1, else 4.
        fields.skip(versionOf(fields) == 1 ? 16 : 8);
        movieTicksPerSecond = static_cast<std::int64_t>(fields.number(4));
    }
    std::optional<Mp4Track> chosen;
    int tracks = 0;
    while (const auto trak = movie.box("trak")) {
        ++tracks;
        // The track is already found; the loop goes on only to count the rest for tracksInFile.
        if (chosen) {
            continue;
        }
        const std::string_view mdia = boxIn(*trak, "mdia");
        Cursor handler(boxIn(mdia, "hdlr"));
        versionOf(handler);
        handler.skip(4);
        if (handler.take(4) != (isPicture ? "vide" : "soun")) {
            continue;
        }
        Mp4Track track;
        Cursor times(boxIn(mdia, "mdhd"));
        times.skip(versionOf(times) == 1 ? 16 : 8);
        track.ticksPerSecond = static_cast<std::int64_t>(times.number(4));
        if (track.ticksPerSecond <= 0) {
            refuse("a track states no rate");
        }
        const std::string_view stbl = boxIn(boxIn(mdia, "minf"), "stbl");
        readDescription(boxIn(stbl, "stsd"), isPicture, track);
        readSampleTables(stbl, track, input.size().value_or(0));
        const std::int64_t start = editedStart(*trak, track.ticksPerSecond, movieTicksPerSecond);
        for (Mp4Sample& sample : track.samples) {
            sample.decodedAt -= start;
            sample.shownAt -= start;
        }
        // With a start of 1024, the first sound sample moves from 0 to -1024 and 1024 ticks are
        // marked as leading. A negative start comes from a pause and leaves nothing to drop.
        if (!isPicture && start > 0) {
            track.leadingTicks = start;
        }
        chosen = std::move(track);
    }
    if (chosen) {
        chosen->tracksInFile = tracks;
    }
    return chosen;
}

} // namespace platform
