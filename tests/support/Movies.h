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

/// A track of that kind ("vide", "soun", "text"), at a thousand ticks a second, whose sample table holds `tables`.
inline std::string track(std::string_view kind, std::string_view tables) {
    // The media header: a version word, two dates, the ticks to the second, the length and the language.
    const std::string media = box("mdhd", word(0) + word(0) + word(0) + word(1000) + word(0) + word(0)) +
                              box("hdlr", word(0) + word(0) + std::string(kind) + std::string(13, '\0')) +
                              box("minf", box("stbl", tables));
    return box("trak", box("mdia", media));
}

/// A file of no frames, whose movie header states `ticks` at a thousand a second, and which has these tracks.
inline std::string bareMovie(std::uint32_t ticks, std::string_view tracks) {
    // The movie header: a version word, two dates, the ticks to the second and the length.
    return box("ftyp", "isom") + box("mdat", "") +
           box("moov", box("mvhd", word(0) + word(0) + word(0) + word(1000) + word(ticks)) + std::string(tracks));
}

/// Where the movie's header begins. It must be the file's last box, so that no frame moves when it grows.
inline std::size_t movieHeaderAt(std::string_view movie) {
    std::size_t header = 0;
    while (header + 8 <= movie.size() && movie.compare(header + 4, 4, "moov") != 0) {
        header += wordAt(movie, header);
    }
    EXPECT_EQ(header + wordAt(movie, header), movie.size()) << "the header is the last box";
    return header;
}

/// The movie with a text track added last, whose time table lists `runs` runs that hold no frames.
inline std::string withEmptyTimeRuns(std::string movie, std::uint32_t runs) {
    const std::size_t header = movieHeaderAt(movie);
    std::string times = word(0) + word(runs);
    for (std::uint32_t run = 0; run < runs; ++run) {
        times += word(0) + word(1); // No frames, of a tick each.
    }
    movie += track("text", box("stts", times));
    movie.replace(header, 4, word(static_cast<std::uint32_t>(movie.size() - header)));
    return movie;
}

/// The movie with the first box of that type in its header replaced by `replacement`, and the boxes that hold it
/// grown or shrunk to fit.
inline std::string withBoxReplaced(std::string movie, std::string_view type, const std::string& replacement) {
    const std::size_t at = movie.find(type, movieHeaderAt(movie)) - 4;
    const auto change = static_cast<std::int64_t>(replacement.size()) - wordAt(movie, at);
    // Each box that holds it begins before it and ends after it: they are found from the outside in.
    for (std::size_t outer = 0; outer != at;) {
        if (outer + wordAt(movie, outer) <= at) {
            outer += wordAt(movie, outer);
            continue;
        }
        movie.replace(outer, 4, word(static_cast<std::uint32_t>(wordAt(movie, outer) + change)));
        outer += 8;
    }
    return movie.replace(at, wordAt(movie, at), replacement);
}

} // namespace support
