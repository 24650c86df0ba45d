/*
 * Holds a store on disk and a store in memory to one contract by putting the same calls to both,
 * then tests what matters on disk alone: paths that lead out of the folder, and a write that
 * fails. Each test declares its TemporaryFolder first, so the folder goes last, after the stores
 * opened on it.
 */
#include "platform/Files.h"
#include "platform/Error.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Files, DiskAndMemoryBehaveAlike) {
    const TemporaryFolder folder;
    for (const auto& files : {openFolder(folder.path() + "/new/"), memoryFiles()}) {
        EXPECT_THAT(files->list(), IsEmpty());
        files->write("Linux/games/one", "first");
        // The doubled slash and the dot fold away, so this overwrites the file above; the zero
        // byte shows that content is not cut where a C string would end.
        files->write("Linux//games/./one", "a\0b"s);
        files->write("Linux2/empty", "");

        EXPECT_EQ(files->read("Linux/games/one"), "a\0b"s);
        EXPECT_EQ(files->read("Linux2/empty"), "");
        EXPECT_FALSE(files->exists("Linux/games"));
        EXPECT_THAT(files->list(), ElementsAre("Linux/games/one", "Linux2/empty"));
        // A prefix matches whole folder names, so Linux2 stays out.
        EXPECT_THAT(files->list("Linux"), ElementsAre("Linux/games/one"));
        EXPECT_TRUE(files->remove("Linux/games/one"));
        EXPECT_FALSE(files->remove("Linux/games/one"));
        EXPECT_EQ(files->read("Linux/games/one"), std::nullopt);
    }
}

TEST(Files, NothingOutsideTheFolderIsReached) {
    const TemporaryFolder folder;
    const auto outside = openFolder(folder.path());
    outside->write("secret", "kept");
    outside->write("storage/a/file", "");
    const auto storage = openFolder(folder.path() + "/storage");

    // The zero byte follows the name of a file that exists: cut there, the path would reach
    // a/file.
    for (const std::string& path :
         {"../secret"s, "a/../../secret"s, folder.path() + "/secret", "..\\secret"s, "a/file\0x"s, ".."s, "."s}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(storage->read(path), std::nullopt);
        EXPECT_FALSE(storage->remove(path));
        EXPECT_THAT(storage->list(path), IsEmpty());
        EXPECT_THROW(storage->write(path, "lost"), Error);
    }
    EXPECT_EQ(outside->read("secret"), "kept");
}

TEST(Files, FullDiskKeepsTheOldFileAndLeavesNoScrap) {
    const TemporaryFolder folder;
    const auto files = openFolder(folder.path());
    files->write("bundle", "old");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops, so it can be raised again. With the signal ignored, a write past
    // 100 bytes reports an error instead of ending the process.
    const rlimit full{100, before.rlim_max};
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(files->write("bundle", Bytes(1000, 'x')), Error);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(files->read("bundle"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

} // namespace
} // namespace platform
