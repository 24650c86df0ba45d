#pragma once

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace support {

/// A file that ffmpeg makes from `arguments`, named `name` so that the name gives its kind.
inline std::string encoded(const std::string& name, const std::string& arguments) {
    const platform::TemporaryFolder folder;
    const std::string command = "ffmpeg -v error " + arguments + " " + folder.path() + "/" + name;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return platform::openFolder(folder.path())->read(name).value_or("");
}

/// Four bytes, the highest first, as an MP4 file's numbers are.
inline std::string word(std::uint32_t number) {
    std::string bytes(4, '\0');
    for (std::size_t byte = 0; byte < 4; ++byte) {
        bytes[byte] = static_cast<char>(number >> (24 - 8 * byte) & 0xff);
    }
    return bytes;
}

/// An MP4 box: its size, its type and what it holds.
inline std::string box(std::string_view type, std::string_view content) {
    return word(static_cast<std::uint32_t>(8 + content.size())) + std::string(type) + std::string(content);
}

/// The four bytes at `at`, as a number.
inline std::uint32_t wordAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(at, 4)) {
        number = number << 8 | byte;
    }
    return number;
}

/// The movie with a text track added last, whose time table lists `runs` runs that hold no frames. Its header must be
/// the file's last box, so that no frame moves.
inline std::string withEmptyTimeRuns(std::string movie, std::uint32_t runs) {
    std::size_t header = 0;
    while (header + 8 <= movie.size() && movie.compare(header + 4, 4, "moov") != 0) {
        header += wordAt(movie, header);
    }
    EXPECT_EQ(header + wordAt(movie, header), movie.size()) << "the header is the last box";
    std::string times = word(0) + word(runs);
    for (std::uint32_t run = 0; run < runs; ++run) {
        times += word(0) + word(1); // No frames, of a tick each.
    }
    // The media header: a version word, two dates, the ticks to the second, the length and the language.
    const std::string media = box("mdhd", word(0) + word(0) + word(0) + word(1000) + word(0) + word(0)) +
                              box("hdlr", word(0) + word(0) + "text" + std::string(13, '\0')) +
                              box("minf", box("stbl", box("stts", times)));
    movie += box("trak", box("mdia", media));
    movie.replace(header, 4, word(static_cast<std::uint32_t>(movie.size() - header)));
    return movie;
}

} // namespace support
