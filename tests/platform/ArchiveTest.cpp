#include "platform/Archive.h"
#include "platform/Error.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::string_literals;

Bytes replaced(Bytes file, const std::string& from, const std::string& to) {
    EXPECT_NE(file.find(from), Bytes::npos);
    for (std::size_t at = file.find(from); at != Bytes::npos; at = file.find(from, at + to.size())) {
        file.replace(at, from.size(), to);
    }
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
    EXPECT_THROW(Archive(good, {.maxUnpackedBytes = 1199}), Error);
    EXPECT_THROW(Archive(good, {.maxEntries = 1}), Error);
    EXPECT_NO_THROW(Archive(good, {.maxUnpackedBytes = 1200, .maxEntries = 2}));
}

TEST(Archive, RefusesAnEntryThatLiesOrIsDamaged) {
    const Bytes bomb = replaced(writeArchive({{"bomb", Bytes(0x123456, 'x')}}), "\x56\x34\x12\0"s, "\x10\0\0\0"s);
    EXPECT_THROW(Archive(bomb, {.maxUnpackedBytes = 1000}).read("bomb"), Error);
    EXPECT_THROW(Archive(replaced(writeArchive({{"a.png", "pixels"}}), "pixels", "pixelz")).read("a.png"), Error);
}

} // namespace
} // namespace platform
