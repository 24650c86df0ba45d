/*
 * Checks that zips come back as they were written and that broken, oversized or forged ones end in
 * Error. Most tests take a sound zip from writeArchive and forge its bytes with replaced;
 * aMillionEntries builds its zip from raw records. Limits act at two points: ArchiveLimits when an
 * archive is opened, and a size given to read or reader for a single entry. The last two tests
 * open a zip from a folder, then change the file at its path while the archive or its reader is
 * still in use.
 */
#include "platform/Archive.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "support/Peak.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <thread>

namespace platform {
namespace {

using namespace std::string_literals;

// Puts one text in place of another wherever it occurs. A name stands twice in a zip, beside its
// entry's data and in the directory at the end, and both have to change to agree. A text of the
// same length leaves the offsets and sizes stored in the zip true.
Bytes replaced(Bytes file, const std::string& from, const std::string& to) {
    // Without a match the zip would come back unchanged, and the test would be trying a sound
    // file.
    EXPECT_NE(file.find(from), Bytes::npos);
    // The search goes on after the text just put in, so a new text that contains the old one
    // cannot keep the loop running.
    for (std::size_t at = file.find(from); at != Bytes::npos; at = file.find(from, at + to.size())) {
        file.replace(at, from.size(), to);
    }
    return file;
}

// Lowest byte first, as zip stores its numbers: 20 in two bytes is 14 00 in hexadecimal. Higher
// bytes that do not fit are dropped.
std::string littleEndian(std::uint64_t number, int bytes) {
    std::string written;
    for (int byte = 0; byte < bytes; ++byte, number >>= 8U) {
        written.push_back(static_cast<char>(number & 0xffU));
    }
    return written;
}

/// A directory of a million empty files, all of whose entries point at one local header. It is written by hand, as a
/// zip writer would take far longer.
Bytes aMillionEntries() {
    constexpr std::uint64_t kEntries = 1'000'000;
    const auto le16 = [](std::uint64_t n) { return littleEndian(n, 2); };
    const auto le32 = [](std::uint64_t n) { return littleEndian(n, 4); };
    const auto le64 = [](std::uint64_t n) { return littleEndian(n, 8); };
    Bytes file = "PK\3\4" + le16(20) + Bytes(20, '\0') + le16(7) + le16(0) + "0000000";
    const std::size_t directory = file.size();
    // An entry takes 46 fixed bytes and 7 of name, 53 in all. The three end records take 98, so
    // the file never has to move while it grows to 53 MB.
    file.reserve(directory + kEntries * 53 + 100);
    // Seven digits and the closing zero; the last name is 0999999.
    char name[8];
    for (std::uint64_t entry = 0; entry < kEntries; ++entry) {
        std::snprintf(name, sizeof(name), "%07llu", static_cast<unsigned long long>(entry));
        file += "PK\1\2" + le16(20) + le16(20) + Bytes(16, '\0') + le32(0) + le16(7) + Bytes(12, '\0') + le32(0) +
                std::string(name, 7);
    }
    const std::size_t largeEnd = file.size();
    // 44 is the length of the rest of this record: 12 bytes of versions and disk numbers, then
    // four numbers of 8 bytes.
    file += "PK\6\6" + le64(44) + le16(45) + le16(45) + le32(0) + le32(0) + le64(kEntries) + le64(kEntries) +
            le64(largeEnd - directory) + le64(directory);
    file += "PK\6\7" + le32(0) + le64(largeEnd) + le32(1);
    // A 16-bit count ends at 65535. All ones in these fields send the reader to the 64-bit record,
    // which the locator just before points to.
    file += "PK\5\6" + le16(0) + le16(0) + le16(0xffff) + le16(0xffff) + le32(0xffffffff) + le32(0xffffffff) + le16(0);
    return file;
}

TEST(Archive, GivesBackWhatWasZipped) {
    const std::map<std::string, Bytes> files{{"empty", ""}, {"media/mèo.png", "\0\1"s}, {"scene", Bytes(9000, 'x')}};
    const Archive archive(writeArchive(files));

    EXPECT_THAT(archive.names(), testing::ElementsAre("empty", "media/mèo.png", "scene"));
    for (const auto& [name, content] : files) {
        EXPECT_EQ(archive.read(name), content);
    }
    EXPECT_FALSE(archive.contains("Scene"));
    EXPECT_THROW(archive.read("Scene"), Error);
}

TEST(Archive, RefusesWhatIsNotAWholeHarmlessZip) {
    const Bytes good = writeArchive({{"aa/one", Bytes(600, 'x')}, {"two", Bytes(600, 'y')}});
    for (const Bytes& bad : {""s, "<html>Not found</html>"s, good.substr(0, good.size() - 10),
                             replaced(good, "aa/one", "../one"), replaced(good, "aa/one", "/a/one")}) {
        EXPECT_THROW(Archive{bad}, Error);
    }
    // The limit is on the sum of the entries and is inclusive: 600 + 600 = 1200 bytes pass, 1199
    // is one too few.
    EXPECT_THROW(Archive(good, {.maxUnpackedBytes = 1199}), Error);
    EXPECT_THROW(Archive(good, {.maxEntries = 1}), Error);
    EXPECT_NO_THROW(Archive(good, {.maxUnpackedBytes = 1200, .maxEntries = 2}));
}

TEST(Archive, RefusesTwoEntriesOfOneName) {
    // The names differ by one letter while the zip is written and become equal afterwards, with
    // every length in it still right.
    const Bytes twice =
        replaced(writeArchive({{"bundle.json", "{}"}, {"bundle.jsom", "{}"}}), "bundle.jsom", "bundle.json");
    EXPECT_THAT([&] { Archive{twice}; },
                testing::ThrowsMessage<Error>(testing::HasSubstr("two entries named bundle.json")));
}

TEST(Archive, RefusesAMillionEntriesFromItsEndBeforeReadingItsDirectory) {
    // Built outside the measured call, so that writing the 53 MB does not count towards the cost.
    Bytes many = aMillionEntries();
    const support::Cost cost = support::costOf([&] {
        EXPECT_THAT([&] { Archive{std::move(many)}; },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("more than 20000 entries")));
    });
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

TEST(Archive, AnEntryBeyondTheLimitOfItsKindIsRefusedBeforeItIsUnpacked) {
    const Archive archive(writeArchive({{"big", Bytes(3000, 'x')}}));
    EXPECT_THAT([&] { archive.read("big", 2999); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("more than 2999")));
    EXPECT_EQ(archive.read("big", 3000).size(), 3000U);
}

TEST(Archive, RefusesAnEntryThatLiesOrIsDamaged) {
    // 0x123456 is 1193046 bytes, stored as 56 34 12 00. The forged size is 16, which is within the
    // limit of 1000, so the declared size alone does not give the entry away.
    const Bytes bomb = replaced(writeArchive({{"bomb", Bytes(0x123456, 'x')}}), "\x56\x34\x12\0"s, "\x10\0\0\0"s);
    EXPECT_THROW(Archive(bomb, {.maxUnpackedBytes = 1000}).read("bomb"), Error);
    // One changed byte keeps the size right but no longer matches the stored checksum.
    EXPECT_THROW(Archive(replaced(writeArchive({{"a.png", "pixels"}}), "pixels", "pixelz")).read("a.png"), Error);
}

TEST(Archive, OneOnTheDiskIsReadAsItsEntriesAreAndRefusesWhatTheOneInMemoryRefuses) {
    const TemporaryFolder folder;
    const std::unique_ptr<Files> files = openFolder(folder.path());
    // Each call writes over the same path, so a case opens just the file it was given.
    const auto onDisk = [&](const Bytes& file, const ArchiveLimits& limits = {}) {
        files->write("archive", file);
        return Archive::onDisk(folder.path() + "/archive", limits);
    };
    const Bytes good = writeArchive({{"aa/one", Bytes(600, 'x')}, {"two", Bytes(600, 'y')}});
    for (const Bytes& bad : {""s, "<html>Not found</html>"s, good.substr(0, good.size() - 10),
                             replaced(good, "aa/one", "../one"), replaced(good, "two", "aa/one"), aMillionEntries()}) {
        EXPECT_THROW(onDisk(bad), Error);
    }
    EXPECT_THROW(onDisk(good, {.maxEntries = 1}), Error);
    EXPECT_THROW(Archive::onDisk(folder.path() + "/absent"), Error);

    const Bytes large = Bytes(std::size_t{100} << 20, 'l');
    files->write("archive", writeArchive({{"large.mp4", large}, {"small", "s"}}));
    // Watched from here on, when the 100 MiB entry and its zip are already made, so the rise is
    // that of opening alone.
    const support::PeakWatch peak;
    const Archive archive = Archive::onDisk(folder.path() + "/archive");
    EXPECT_LT(peak.riseMiB(), 8);
    // The new zip has no entry named small, so a read that went back to the path would fail.
    files->write("archive", good);
    EXPECT_EQ(archive.read("small"), "s") << "it is read from the file that was opened";
    files->remove("archive");
    EXPECT_EQ(archive.read("large.mp4"), large);
}

TEST(Archive, AReaderReadsItsEntryLaterOnAnotherThreadFromTheFileThatWasOpened) {
    const TemporaryFolder folder;
    const std::unique_ptr<Files> files = openFolder(folder.path());
    const Bytes longEntry = Bytes(std::size_t{1} << 20, 'l');
    const Bytes file = writeArchive({{"long.PNG", longEntry}, {"short", "s"}});
    files->write("archive", file);
    const std::pair<const char*, std::function<Archive()>> openings[] = {
        {"in memory", [&] { return Archive(file); }},
        {"on the disk", [&] { return Archive::onDisk(folder.path() + "/archive"); }},
    };
    for (const auto& [where, open] : openings) {
        // Declared outside the block below, so that it outlives the archive it came from.
        std::function<Bytes()> reader;
        {
            const Archive archive = open();
            // A limit one byte short is refused when the reader is asked for, before it is ever
            // run.
            EXPECT_THAT([&] { archive.reader("long.PNG", longEntry.size() - 1); },
                        testing::ThrowsMessage<Error>(testing::HasSubstr("long.PNG unpacks to more than 1048575")))
                << where;
            EXPECT_THROW(archive.reader("absent"), Error) << where;
            reader = archive.reader("long.PNG", longEntry.size());
            EXPECT_EQ(archive.readHead("long.PNG", 4), "llll") << where;
            EXPECT_EQ(archive.readHead("short", 4), "s") << where;
        }
        files->write("archive", "replaced");
        Bytes read;
        std::thread([&] { read = reader(); }).join();
        EXPECT_EQ(read, longEntry) << where;
        // The next opening needs the real zip at the path again.
        files->write("archive", file);
    }
}

} // namespace
} // namespace platform
