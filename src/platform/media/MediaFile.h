#pragma once

#include "platform/Bytes.h"

#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string_view>

namespace platform {

class Files;

/// A video or a piece of music that several threads read, perhaps while it is still arriving.
class MediaFile {
public:
    /// Empty, to be filled by `append`.
    MediaFile() = default;
    /// Throws `Error` if there is no such file.
    MediaFile(const Files& files, std::string_view path);

    void append(std::string_view bytes);
    void complete();

    /// Nothing until it is complete.
    std::optional<std::uint64_t> size();
    /// Waits for bytes that have not come yet, unless asked to stop. Gives 0 at the end.
    std::size_t read(std::uint64_t offset, std::span<char> into, const std::stop_token& stop = {});

    /// Whether it begins like an MP3 file. Its first bytes must have come.
    bool isMusic();
    /// The length of a complete MP4 or MP3 file, found without a decoder: that of its frames, for a video whose header
    /// says otherwise. Throws `Refusal` for anything else, and for time tables past what a lesson's video needs. It
    /// reads up to a few megabytes: call it off the main thread, where it throws `Error` once the thread is asked to
    /// stop. It and `hasSound` keep count of the boxes they walk, so only one thread at a time may call them.
    double seconds();
    /// After `seconds`: whether the video's header and its frames disagree about its length.
    bool disagreesWithItself() const { return disagrees_; }
    /// Whether a file that has `seconds` has a sound track, found without a decoder. Throws `Refusal`.
    bool hasSound();

private:
    struct Extent {
        std::uint64_t begin;
        std::uint64_t end;
    };

    /// The end of the picture's samples, or of the longest track's if there is no picture; 0 when the tables are not
    /// there.
    double framesSeconds();
    Bytes bytesAt(std::uint64_t offset, std::size_t count);
    std::uint64_t numberAt(std::uint64_t offset, std::size_t width);
    std::optional<Extent> nextBox(std::string_view type, Extent within);
    /// Throws `Error` when there is none.
    Extent findBox(std::string_view type, Extent within);

    std::mutex mutex_;
    std::condition_variable_any grown_;
    std::ifstream disk_;
    Bytes bytes_;
    std::optional<std::uint64_t> size_;
    bool disagrees_ = false;
    int boxesWalked_ = 0; ///< By the present `seconds` or `hasSound`.
};

} // namespace platform
