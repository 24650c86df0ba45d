/*
 * Stores a bundle while one chosen system call fails or kills the process, and checks that the
 * next launch is not harmed. The wrappers below count the calls in the shared disk record; a first
 * undisturbed download tells how many there are, and each test then spoils them one by one. After
 * every mishap the bundle must be whole or absent, and a new launch must play the lesson and leave
 * no other file in the storage folder.
 */
#include "platform/Files.h"
#include "project/Folders.h"
#include "support/Playtest.h"

#include <sys/types.h>

#include <csignal>
#include <filesystem>

namespace {

enum class Mishap { Failure, Kill };

/// Counts the system calls that store a file, and lets one of them meet with a mishap.
struct {
    bool isSpoiled() {
        // The count is raised before it is compared, so the first call is 1 and a spoiledCall of 0
        // matches none.
        if (++calls != spoiledCall) {
            return false;
        }
        if (mishap == Mishap::Kill) {
            std::raise(SIGKILL);
        }
        // The wrappers return -1 after this, and callers read the cause from errno; the warning
        // that a test looks for comes from this value.
        errno = ENOSPC;
        return true;
    }

    int calls = 0;
    int spoiledCall = 0;
    Mishap mishap = Mishap::Failure;
    int file = -1; ///< The one that is being written.
} disk;

} // namespace

// The linker puts each of these in place of the system call that it is named after.
extern "C" {
int __real_mkostemp(char* pattern, int flags);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fchmod(int file, mode_t mode);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

int __wrap_mkostemp(char* pattern, int flags) {
    // A spoiled opening leaves -1 here, which no later write can match.
    return disk.file = disk.isSpoiled() ? -1 : __real_mkostemp(pattern, flags);
}
/// Takes little at a time, so that a file can be stopped in its middle.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    constexpr size_t kLeastBytes = 32 * 1024;
    // Other files, pipes and sockets pass through uncounted, or the number of steps would change
    // from run to run.
    if (file != disk.file) {
        return __real_write(file, bytes, count);
    }
    // A short write is allowed, and the caller has to offer the rest again. Of 100 KiB the first
    // call takes 50, the second 25 and the third the remaining 25.
    return disk.isSpoiled() ? -1 : __real_write(file, bytes, count > kLeastBytes ? count / 2 : count);
}
int __wrap_fchmod(int file, mode_t mode) {
    // Setting the mode ends the writing. Descriptor numbers are used again after a close, so the
    // number must not stay marked.
    disk.file = -1;
    return disk.isSpoiled() ? -1 : __real_fchmod(file, mode);
}
int __wrap_fsync(int file) {
    return disk.isSpoiled() ? -1 : __real_fsync(file);
}
int __wrap_rename(const char* from, const char* to) {
    return disk.isSpoiled() ? -1 : __real_rename(from, to);
}
}

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kLesson = "gamespre_Animals";
constexpr const char* kBundle = "Linux/gamespre/Animals";

class Disk : public testing::Test {
protected:
    /// Returns the warnings. Steps count from 1; 0 spoils none.
    std::vector<std::string> download(int spoiledStep = 0, Mishap mishap = Mishap::Failure) {
        // A stored bundle would be used as it is, and nothing would be written.
        std::filesystem::remove(storage_.path() + "/" + kBundle);
        playtest::Driver child({.storage = storage_.path()});
        // Set after the driver has started, so that its own file calls are not counted. The
        // members that are not named return to their defaults, which puts calls back to 0.
        disk = {.spoiledCall = spoiledStep, .mishap = mishap};
        child.call("callGame", kLesson);
        child.wait(1);
        // From here on nothing is spoiled and no write is halved, even if the download stopped
        // before it reached the mode.
        disk.spoiledCall = 0;
        disk.file = -1;
        return child.warnings();
    }

    int countSteps() {
        download();
        EXPECT_GE(disk.calls, 7) << "opening, two writes, the mode, a sync, the new name and another sync";
        return disk.calls;
    }

    /// Tells whether it is there.
    bool expectBundleWholeOrAbsent() const {
        const auto stored = platform::openFolder(storage_.path())->read(kBundle);
        const auto served = platform::openFolder(project::contentFolder() + "/server/version16")->read(kBundle);
        // Compared with the file that the server hands out, so a bundle cut short counts as
        // neither whole nor absent.
        EXPECT_TRUE(!stored || stored == served);
        return stored.has_value();
    }

    void expectTheNextLaunchToPlayAndFindNoScraps() const {
        Playtest child(kLesson, {.storage = storage_.path()});
        child.tap("start");
        child.wordHeard();
        // All files are listed, so a temporary one left by the interrupted write would show up
        // beside the bundle.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(storage_.path())) {
            if (!entry.is_directory()) {
                files.push_back(entry.path().lexically_relative(storage_.path()));
            }
        }
        EXPECT_THAT(files, ElementsAre(kBundle));
    }

private:
    platform::TemporaryFolder storage_;
};

TEST_F(Disk, AWriteThatFailsAtAnyStepIsLoggedAndTriedAgain) {
    for (int step = countSteps(); step > 0; --step) {
        SCOPED_TRACE(concat("step ", step));
        const std::vector<std::string> warnings = download(step);
        // A late step, such as the sync after the renaming, can fail with the bundle already in
        // its place. The warning is therefore demanded only when the bundle is missing.
        if (!expectBundleWholeOrAbsent()) {
            EXPECT_THAT(warnings, ElementsAre(HasSubstr("No space left")));
        }
        expectTheNextLaunchToPlayAndFindNoScraps();
    }
}

TEST_F(Disk, AProcessKilledAtAnyStepLeavesNothingInTheWay) {
    for (int step = countSteps(); step > 0; --step) {
        SCOPED_TRACE(concat("step ", step));
        // SIGKILL cannot be caught, so the download runs in a child process of the test and its
        // warnings are lost with it.
        EXPECT_EXIT(download(step, Mishap::Kill), testing::KilledBySignal(SIGKILL), "");
        expectBundleWholeOrAbsent();
        expectTheNextLaunchToPlayAndFindNoScraps();
    }
}

} // namespace
} // namespace lessons
