/*
 * Runs a program with its input fed through a socket and its output collected in a log file. Files
 * are exchanged through a temporary folder: give() before the run, result() after it. run() ties
 * start() and InputChannel together, and the order in which the ends of the channel are closed
 * keeps both sides from waiting for each other.
 */
#include "pack/media/Program.h"

#include "pack/data/Error.h"
#include "pack/data/Text.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace pack {
namespace {

constexpr char kLogFile[] = "log";

/// A socket in place of a pipe, so that writing to a program that has stopped raises no signal.
class InputChannel {
public:
    InputChannel() {
        // Close-on-exec keeps the child from inheriting the writing end, which would stop it from
        // ever seeing the end of its input.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_) != 0) {
            throw Error(std::string("cannot open a channel: ") + std::strerror(errno));
        }
    }
    ~InputChannel() {
        closeReadingEnd();
        close(ends_[1]);
    }
    InputChannel(const InputChannel&) = delete;
    InputChannel& operator=(const InputChannel&) = delete;

    int readingEnd() const { return ends_[0]; }
    void closeReadingEnd() {
        if (ends_[0] >= 0) {
            close(ends_[0]);
            ends_[0] = -1;
        }
    }

    /// False when there was nothing to write, or nobody reads.
    bool write(std::string_view bytes) const {
        ssize_t sent = 0;
        // send() may accept only part of the bytes, so the rest is sent again. Empty input skips
        // the loop and leaves `sent` at zero, which gives false.
        while (!bytes.empty() && (sent = send(ends_[1], bytes.data(), bytes.size(), MSG_NOSIGNAL)) > 0) {
            bytes.remove_prefix(sent);
        }
        return sent > 0;
    }

private:
    int ends_[2] = {-1, -1};
};

pid_t start(Texts& arguments, int input, const std::string& logPath) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        // These pointers lead into `arguments`, which must stay unchanged until the program has
        // been spawned.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Comes after the log is opened as the error stream, so that both streams end up in it.
    posix_spawn_file_actions_adddup2(&streams, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns the error number itself instead of setting errno.
    if (failure != 0) {
        throw Error("cannot start " + arguments[0] + ": " + std::strerror(failure));
    }
    return child;
}

} // namespace

void Program::give(const std::string& fileName, std::string_view content) const {
    // The flush brings write errors to light before the stream is tested.
    if (!(std::ofstream(pathOf(fileName), std::ios::binary) << content << std::flush)) {
        throw Error("cannot write " + pathOf(fileName));
    }
}

platform::Bytes Program::result(const std::string& fileName) const {
    return platform::openFolder(folder_.path())->read(fileName).value_or("");
}

void Program::run(Texts arguments, const std::function<platform::Bytes()>& nextInput) const {
    pid_t child = 0;
    {
        // The block ends before waitpid, because closing the writing end is what tells the program
        // that its input is over.
        InputChannel input;
        child = start(arguments, input.readingEnd(), pathOf(kLogFile));
        // With our copy closed, writing fails once the program has stopped reading for good,
        // instead of blocking on a full buffer.
        input.closeReadingEnd();
        while (nextInput && input.write(nextInput())) {
        }
    }
    int status = 0;
    // A status other than zero covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw Error(arguments[0] + " failed: " + std::string(trim(result(kLogFile))));
    }
}

} // namespace pack
