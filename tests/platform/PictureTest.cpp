/*
 * Tests pictures from file bytes to pixels and back: PNG in many pixel kinds and row filters,
 * JPEG, SVG through functions of its own, and shrinking. Expected pixels come from pictures built
 * in the test or from sums small enough to do by hand, and some inputs are written by the ffmpeg
 * command, which must be installed. The helpers in the middle take a PNG apart into its chunks and
 * put it together again with one thing changed, so that a test can damage a filter or a band
 * offset while the rest stays valid.
 */
#include "platform/Picture.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/svg/Svg.h"
#include "support/Jpeg.h"

#include <gmock/gmock.h>

#include <random>

#include <zlib.h>

namespace platform {
namespace {

using namespace std::string_literals;

constexpr Rgba kRed{255, 0, 0, 255};

TEST(Picture, PngKeepsEveryPixel) {
    Picture picture({3, 2}, kRed);
    picture.at(2, 1) = {10, 20, 30, 40};
    const Bytes png = encodePng(picture);
    EXPECT_EQ(probePicture(png).size, picture.size);
    EXPECT_EQ(decodePicture(png).pixels, picture.pixels);
    EXPECT_EQ(probePicture(png).density, 1);
}

TEST(Picture, PngTellsHowManyPixelsMakeOne) {
    const Picture picture({6, 4}, kRed);
    const Bytes png = encodePng(picture, 2);
    EXPECT_EQ(probePicture(png).size, picture.size);
    EXPECT_EQ(probePicture(png).density, 2);
    EXPECT_EQ(decodePicture(png).pixels, picture.pixels) << "other readers pass over the chunk";
}

TEST(Picture, PngTurnsEveryKindOfPixelIntoRgba) {
    const TemporaryFolder folder;
    // The palette is known only at the end of the input, hence the short duration given with it;
    // the plain colour source would otherwise run for ever.
    const std::string palette = "split[a][b];[a]palettegen=reserve_transparent=1[p];[b][p]paletteuse";
    // White in each kind that the encoder writes: a palette with a clear entry, grey, grey with alpha, sixteen bits.
    const std::tuple<std::string, std::string, int> kinds[] = {
        {"pal8", "white:s=5x3:d=0.04,format=rgba," + palette, 255},
        {"gray", "white@0.5:s=5x3,format=rgba", 255},
        {"ya8", "white@0.5:s=5x3,format=rgba", 128},
        {"rgb48be", "white@0.5:s=5x3,format=rgba", 255},
        {"rgba64be", "white@0.5:s=5x3,format=rgba", 128}};
    for (const auto& [kind, source, alpha] : kinds) {
        SCOPED_TRACE(kind);
        const std::string name = kind + ".png";
        const std::string command = "ffmpeg -v error -f lavfi -i 'color=c=" + source + "' -frames:v 1 -pix_fmt " +
                                    kind + " " + folder.path() + "/" + name;
        ASSERT_EQ(std::system(command.c_str()), 0);
        const Picture picture = decodePicture(openFolder(folder.path())->read(name).value());
        ASSERT_EQ(picture.size, (PixelSize{5, 3}));
        for (const Rgba pixel : picture.pixels) {
            EXPECT_EQ(pixel.r + pixel.g + pixel.b, 3 * 255);
            // Kinds with an alpha channel keep the half-clear white as about 128; the others come
            // out opaque at 255.
            EXPECT_NEAR(pixel.a, alpha, 1);
        }
    }
}

TEST(Picture, PngGivesTheSamePixelsWhicheverFilterItsRowsWereWrittenWith) {
    // Noise with clear pixels among it, so that each filter has something to undo in every byte.
    Picture noise({37, 23});
    std::minstd_rand dice;
    for (Rgba& pixel : noise.pixels) {
        const auto byte = [&dice] { return static_cast<std::uint8_t>(dice()); };
        // Braces are evaluated from left to right and the generator has its default seed, so the
        // noise is the same in each run. Clear pixels keep random colours, which must survive too.
        pixel = {byte(), byte(), byte(), dice() % 3 == 0 ? std::uint8_t{0} : byte()};
    }
    const TemporaryFolder folder;
    openFolder(folder.path())->write("noise.png", encodePng(noise));
    for (const std::string filter : {"none", "sub", "up", "avg", "paeth", "mixed"}) {
        SCOPED_TRACE(filter);
        const std::string command = "ffmpeg -v error -i " + folder.path() + "/noise.png -pred " + filter + " " +
                                    folder.path() + "/" + filter + ".png";
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(decodePicture(openFolder(folder.path())->read(filter + ".png").value()).pixels, noise.pixels);
    }
}

/// The PNG written again with all its pixels in one chunk, and the filter of one row changed.
Bytes withRowFilter(const Bytes& png, PixelSize size, int row, char filter) {
    const auto number = [&png](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(png[at])) << 24U |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(png[at + 1])) << 16U |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(png[at + 2])) << 8U |
               static_cast<std::uint8_t>(png[at + 3]);
    };
    Bytes compressed;
    // A chunk is a length, a name, a body and a check: 4 + 4 + body + 4 bytes, the first one after
    // the 8 bytes of the signature. The pixel stream may be split over several IDAT chunks, so
    // their bodies are joined before inflating.
    for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + number(at)) {
        if (png.substr(at + 4, 4) == "IDAT") {
            compressed += png.substr(at + 8, number(at));
        }
    }
    // A row is one filter byte and its pixels: at width 1024 that is 4097 bytes, so the filter of
    // row 700 stands at 2867900.
    const std::size_t stride = 1 + sizeof(Rgba) * size.width;
    Bytes rows(stride * size.height, '\0');
    uLongf rowsLength = rows.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &rowsLength,
                         reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
              Z_OK);
    rows[stride * row] = filter;
    Bytes recompressed(compressBound(rows.size()), '\0');
    uLongf recompressedLength = recompressed.size();
    compress(reinterpret_cast<Bytef*>(recompressed.data()), &recompressedLength,
             reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    recompressed.resize(recompressedLength);

    const auto chunk = [](std::string_view name, const Bytes& body) {
        // The check covers the name and the body but not the length.
        const Bytes checked = Bytes(name) + body;
        const uLong check = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
        Bytes framed;
        for (const std::uint32_t value : {static_cast<std::uint32_t>(body.size()), 0U}) {
            // Only the length is written: the 0 after it ends the loop. An empty body has length 0
            // as well, which still goes out because nothing is framed yet, giving IEND its four
            // zero bytes.
            if (value == 0 && !framed.empty()) {
                break;
            }
            for (int shift = 24; shift >= 0; shift -= 8) {
                framed.push_back(static_cast<char>(value >> static_cast<unsigned>(shift) & 0xffU));
            }
        }
        framed += checked;
        for (int shift = 24; shift >= 0; shift -= 8) {
            framed.push_back(static_cast<char>(check >> static_cast<unsigned>(shift) & 0xffU));
        }
        return framed;
    };
    // 8 bytes of signature and a header chunk of 12 + 13. Chunks between the header and the
    // pixels, the bands among them, are left out of the result.
    constexpr std::size_t kSignatureAndHeader = 33;
    return png.substr(0, kSignatureAndHeader) + chunk("IDAT", recompressed) + chunk("IEND", "");
}

// Large enough to be read on two threads at once.
TEST(Picture, ALargePngComesWholeOrNotAtAll) {
    constexpr PixelSize kSize{1024, 1024};
    Picture picture(kSize);
    for (int y = 0; y < kSize.height; ++y) {
        for (int x = 0; x < kSize.width; ++x) {
            const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
            picture.at(x, y) = {byte(x), byte(y), byte(x ^ y), byte(x * y)};
        }
    }
    const Bytes png = encodePng(picture);
    EXPECT_EQ(decodePicture(png).pixels, picture.pixels);
    // Filters are numbered 0 to 4, so 9 is unknown. The stream and its checks are made anew, so
    // nothing but the filter can be refused, be it in the first row, past the middle or in the
    // last.
    for (const int row : {0, 700, kSize.height - 1}) {
        SCOPED_TRACE(row);
        EXPECT_THAT([&] { decodePicture(withRowFilter(png, kSize, row, '\x09')); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("filter")));
    }
}

/// A large picture with something different in every byte, so that a band read from the wrong place shows.
Picture largeNoise() {
    constexpr PixelSize kSize{1100, 1000};
    Picture picture(kSize);
    std::minstd_rand dice;
    for (int y = 0; y < kSize.height; ++y) {
        for (int x = 0; x < kSize.width; ++x) {
            const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
            picture.at(x, y) = {byte(x), byte(y), byte(dice() % 4), byte(x ^ y)};
        }
    }
    return picture;
}

// Its body starts 8 bytes after its beginning, and the next chunk 12 + length bytes after it.
struct Chunk {
    std::size_t at = 0; ///< Where its length begins.
    std::uint32_t length = 0;
};

// Reads the highest byte first: 0, 0, 1, 2 gives 258. Near the end of the bytes it takes the fewer
// that are left, and a start past the end throws.
std::uint32_t numberAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(at, 4)) {
        number = number << 8U | static_cast<std::uint8_t>(byte);
    }
    return number;
}

// Finds the first chunk of that name. If there is none, the test is marked as failed but goes on
// with an empty Chunk at 0, so a caller's later results mean little.
Chunk chunkNamed(const Bytes& png, std::string_view name) {
    for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + numberAt(png, at)) {
        if (png.substr(at + 4, 4) == name) {
            return {at, numberAt(png, at)};
        }
    }
    ADD_FAILURE() << "no chunk " << name;
    return {};
}

Bytes bigEndian(std::uint32_t number) {
    Bytes bytes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>(number >> static_cast<unsigned>(shift) & 0xffU));
    }
    return bytes;
}

/// The PNG with the band chunk's body replaced, and its check made to match unless asked not to.
Bytes withBands(const Bytes& png, const Bytes& body, bool checked = true) {
    const Chunk bands = chunkNamed(png, "baND");
    const Bytes named = "baND" + body;
    const uLong check = crc32(0, reinterpret_cast<const Bytef*>(named.data()), named.size());
    // Flipping one bit is enough to make the check fail. The old chunk is cut out whole, 12 +
    // length bytes, and the new one may have another length; the pixel data stays as it was.
    return png.substr(0, bands.at) + bigEndian(body.size()) + named + bigEndian(checked ? check : check ^ 1U) +
           png.substr(bands.at + 12 + bands.length);
}

// Written in bands, which this reader inflates side by side and others read as one stream.
TEST(Picture, ALargePngReadsAlikeInBandsAndAsOneStream) {
    const Picture picture = largeNoise();
    const Bytes png = encodePng(picture, 2);
    const Chunk bands = chunkNamed(png, "baND");
    // The body is a row count and one offset for each band, 4 bytes apiece, so more than 8 means
    // at least two bands.
    ASSERT_GT(bands.length, 8U);
    EXPECT_EQ(probePicture(png).density, 2);
    const Bytes withoutBands = png.substr(0, bands.at) + png.substr(bands.at + 12 + bands.length);
    // 1100 by 1000 halves to 137 by 125 in three steps, so columns without a partner are met on
    // the way.
    for (const int halvings : {0, 1, 3}) {
        SCOPED_TRACE(halvings);
        EXPECT_EQ(decodePicture(png, halvings).pixels, decodePicture(withoutBands, halvings).pixels);
    }
    EXPECT_EQ(decodePicture(png).pixels, picture.pixels);

    const TemporaryFolder folder;
    openFolder(folder.path())->write("banded.png", png);
    const std::string command =
        "ffmpeg -v error -i " + folder.path() + "/banded.png -pred none " + folder.path() + "/again.png";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(decodePicture(openFolder(folder.path())->read("again.png").value()).pixels, picture.pixels);
}

// A band chunk that does not hold up is passed over, and the pixels are read as one stream.
TEST(Picture, ALargePngWithBandsThatDoNotHoldUpIsReadAsOneStream) {
    const Picture picture = largeNoise();
    const Bytes png = encodePng(picture);
    const Chunk chunk = chunkNamed(png, "baND");
    const Bytes body = png.substr(chunk.at + 8, chunk.length);
    const std::uint32_t rows = numberAt(body, 0);
    const std::size_t data = chunkNamed(png, "IDAT").length;
    const auto withOffset = [&body](std::size_t band, std::uint32_t offset) {
        // Offsets follow the row count, so band 3 stands at 4 + 12 = 16, the place that numberAt
        // reads below for moving it a byte; 8 is the place of band 1.
        return Bytes(body).replace(4 + 4 * band, 4, bigEndian(offset));
    };
    // Each lie but the first has a matching check, so the content itself must be found wrong. In
    // the last one, size / 4 counts the row count and the offsets, so less 2 is the index of the
    // last band; data - 2 falls in the 4 bytes of check that end a zlib stream.
    const std::pair<std::string, Bytes> lies[] = {
        {"a check that fails", withBands(png, withOffset(2, 7), false)},
        {"no offsets", withBands(png, body.substr(0, 4))},
        {"a length that is not whole numbers", withBands(png, body + "x")},
        {"a band too few", withBands(png, body.substr(0, body.size() - 4))},
        {"no rows", withBands(png, bigEndian(0) + body.substr(4))},
        {"more rows than there are", withBands(png, bigEndian(0xffffffffU) + body.substr(4, 4))},
        {"rows that cannot be halved apart", withBands(png, bigEndian(rows + 1) + body.substr(4))},
        {"a first band that does not start the stream", withBands(png, withOffset(0, 3))},
        {"a band a byte late", withBands(png, withOffset(3, numberAt(body, 16) + 1))},
        {"a band a byte early", withBands(png, withOffset(3, numberAt(body, 16) - 1))},
        {"bands out of order", withBands(png, withOffset(3, numberAt(body, 8)))},
        {"a band beyond the pixels", withBands(png, withOffset(3, static_cast<std::uint32_t>(data + 100)))},
        {"a last band over the check", withBands(png, withOffset(body.size() / 4 - 2, data - 2))},
    };
    for (const auto& [lie, file] : lies) {
        SCOPED_TRACE(lie);
        EXPECT_EQ(decodePicture(file, 1).pixels, decodePicture(png, 1).pixels);
        EXPECT_EQ(decodePicture(file).pixels, picture.pixels);
    }
    // Cut short anywhere, it fails as any broken picture does.
    for (const std::size_t length : {chunk.at + 10, chunk.at + 12 + chunk.length + 100, png.size() / 2}) {
        // The first length ends two bytes into the band chunk's body, the second 100 bytes past
        // that chunk, the third halfway through the file.
        EXPECT_THROW(decodePicture(png.substr(0, length)), Error) << length;
    }
}

TEST(Picture, IsHalvedAsItIsReadWithClearPixelsLeavingNoShade) {
    Picture picture({5, 3}, kRed);
    picture.at(0, 0) = {200, 0, 0, 255};
    picture.at(1, 0) = {0, 0, 0, 0};
    picture.at(0, 1) = {100, 50, 0, 255};
    picture.at(1, 1) = {0, 0, 0, 0};
    picture.at(2, 0) = {1, 2, 3, 255};
    picture.at(3, 0) = {2, 3, 4, 255};
    picture.at(2, 1) = {3, 4, 5, 255};
    picture.at(3, 1) = {4, 5, 7, 255};
    const Picture half = decodePicture(encodePng(picture), 1);
    ASSERT_EQ(half.size, (PixelSize{2, 1})) << "the last row and column have no partners";
    // Colour is averaged by alpha: the reds 200 and 100 give 150 and the clear pixels add nothing,
    // while alpha is 510 / 4, cut to 127.
    EXPECT_EQ(half.at(0, 0), (Rgba{150, 25, 0, 127}));
    // Results are rounded down: the blues 3, 4, 5 and 7 make 19 / 4, which is kept as 4.
    EXPECT_EQ(half.at(1, 0), (Rgba{2, 3, 4, 255}));

    Picture leftRed({4, 4});
    for (int y = 0; y < 4; ++y) {
        leftRed.at(0, y) = leftRed.at(1, y) = kRed;
    }
    EXPECT_EQ(decodePicture(encodePng(leftRed), 1).pixels, (std::vector<Rgba>{kRed, {}, kRed, {}}));
    EXPECT_EQ(decodePicture(encodePng(leftRed), 2).pixels, (std::vector<Rgba>{{255, 0, 0, 127}}));
}

TEST(Picture, IsShrunkByWhatEachPixelCoversWithClearPixelsLeavingNoShade) {
    // Three pixels into two: each of the two covers one and a half.
    Picture row({3, 1});
    row.at(0, 0) = {90, 0, 0, 255};
    row.at(1, 0) = {0, 0, 0, 0};
    row.at(2, 0) = {0, 30, 60, 255};
    const Picture two = shrunk(row, {2, 1});
    // One opaque pixel in a cover of 1.5 gives alpha 255 / 1.5 = 170; its colour is not thinned,
    // as the clear one has no weight.
    EXPECT_EQ(two.pixels, (std::vector<Rgba>{{90, 0, 0, 170}, {0, 30, 60, 170}}));

    // Four rows into three, along one side only: each row of the result covers one row and a third.
    Picture column({1, 4});
    for (int y = 0; y < 4; ++y) {
        column.at(0, y) = {static_cast<std::uint8_t>(30 * y), 0, 0, 255};
    }
    // The first takes row 0 and a third of row 1: 10 / (4 / 3) = 7.5, rounded up to 8. The middle
    // takes two thirds of rows 1 and 2: 60 / (4 / 3) = 45. Unlike halving, this rounds to the
    // nearest.
    EXPECT_EQ(shrunk(column, {1, 3}).pixels, (std::vector<Rgba>{{8, 0, 0, 255}, {45, 0, 0, 255}, {83, 0, 0, 255}}));

    // A picture of one colour stays it, whatever the steps.
    const Picture plain({37, 23}, {12, 34, 56, 200});
    EXPECT_EQ(shrunk(plain, {29, 7}).pixels, Picture({29, 7}, {12, 34, 56, 200}).pixels);

    for (const PixelSize wrong : {PixelSize{4, 1}, PixelSize{0, 1}, PixelSize{2, 0}}) {
        EXPECT_THROW(shrunk(row, wrong), Error) << wrong.width << "x" << wrong.height;
    }
}

TEST(Picture, ThePlayerShowsNoSvg) {
    // Drawn with dashes this short, the reader would never return.
    const Bytes endlessDashes = "<svg width='9' height='9'><path d='M0 0L9 9' stroke='#000' "
                                "stroke-dasharray='0.000002'/></svg>";
    for (const Bytes& svg : {endlessDashes, "<?xml version='1.0'?>\n<svg width='8' height='8'/>"s}) {
        // Probing alone already refuses, before anything is drawn; the second file shows that an
        // XML declaration in front does not hide the svg.
        EXPECT_THAT([&] { probePicture(svg); }, testing::ThrowsMessage<Error>(testing::HasSubstr("SVG")));
        EXPECT_THROW(decodePicture(svg), Error);
    }
}

TEST(Picture, DecodesJpeg) {
    // Sixteen by eight pixels of mid grey: one code in each table, and two blocks that are all zeros.
    const Bytes oneCode = "\1"s + Bytes(16, '\0');
    // Each block takes two bits, no change of grey and end of block, so 0x0f holds four zero bits
    // for the two blocks and four ones as filling. With no numbers in the blocks, the level is the
    // middle one, 128.
    const Bytes jpeg = "\xff\xd8\xff\xdb\0\x43\0"s + Bytes(64, '\1') + "\xff\xc4\0\x14\0"s + oneCode +
                       "\xff\xc4\0\x14\x10"s + oneCode + "\xff\xc0\0\x0b\x08\0\x08\0\x10\1\1\x11\0"s +
                       "\xff\xda\0\x08\1\1\0\0\x3f\0\x0f\xff\xd9"s;
    EXPECT_EQ(probePicture(jpeg).size, (PixelSize{16, 8}));
    EXPECT_EQ(decodePicture(jpeg).at(15, 7), (Rgba{128, 128, 128, 255}));
    EXPECT_EQ(decodePicture(jpeg, 3).pixels, std::vector(2, Rgba{128, 128, 128, 255}));
}

TEST(Picture, AJpegThatIsCutShortDamagedOrOfEndlessScansIsRefusedNotShownInPartButOneThatLosesNothingIsKept) {
    constexpr PixelSize kSize{512, 256};
    const Bytes whole = support::greyJpeg(kSize);
    const Bytes fine = support::greyJpeg(kSize, 64);
    // 64 scans still pass and 65 do not.
    const Bytes endless = support::greyJpeg(kSize, 65);
    const Bytes jfifOfALaterRevision = "\xff\xe0\0\x10JFIF\0\x03\x00\0\0\1\0\1\0\0"s;
    // A restart after each half of its blocks, whose marker is numbered as given: the first is due to be 0.
    const auto restarted = [&whole](char number) {
        // Of the 2048 blocks of 8 by 8, half are 1024, which is 0x0400 in the restart interval; at
        // two bits each they fill 256 bytes. The marker is inserted first, since the interval goes
        // in earlier and would shift its place by 6 bytes.
        const std::size_t scan = whole.find("\xff\xda");
        constexpr std::size_t kScanHeader = 10;
        constexpr std::size_t kHalfOfItsData = 256;
        return Bytes(whole)
            .insert(scan + kScanHeader + kHalfOfItsData, "\xff"s + static_cast<char>(0xd0 + number))
            .insert(scan, "\xff\xdd\0\x04\x04\0"s);
    };
    struct Case {
        const char* what;
        Bytes file;
        const char* refusal; ///< Null for a picture that decodes.
        const char* warning; ///< Of one that decodes, what is heard; null for nothing.
    };
    const Case cases[] = {
        {"in one scan", whole, nullptr, nullptr},
        {"in sixty-four scans", fine, nullptr, nullptr},
        {"in one scan, cut in half", whole.substr(0, whole.size() / 2), "the picture is cut short", nullptr},
        {"in many scans, cut in half", fine.substr(0, fine.size() / 2), "the picture is cut short", nullptr},
        {"in one scan, whose end comes in its middle", whole.substr(0, whole.size() / 2) + "\xff\xd9"s,
         "premature end of data segment", nullptr},
        {"with a restart", restarted(0), nullptr, nullptr},
        {"with a restart out of its turn", restarted(1), "found marker 0xd1 instead of RST0", nullptr},
        {"in too many scans", endless, "more than 64 scans", nullptr},
        {"in scans that each come twice", support::greyJpeg(kSize, 3, 2), "Inconsistent progression", nullptr},
        {"with a block's numbers running on", Bytes(whole).insert(whole.size() - 6, "\x80\x80"), "bad Huffman code",
         nullptr},
        {"with stray bytes before its scan", Bytes(whole).insert(whole.find("\xff\xda"), "\0\0\0"s), nullptr,
         "3 extraneous bytes before marker 0xda"},
        {"with a header of a later revision", Bytes(whole).insert(2, jfifOfALaterRevision), nullptr,
         "unknown JFIF revision"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<std::string> warnings;
        if (each.refusal == nullptr) {
            EXPECT_EQ(decodePicture(each.file, 1, &warnings).pixels, std::vector(256 * 128, Rgba{128, 128, 128, 255}));
            if (each.warning == nullptr) {
                EXPECT_THAT(warnings, testing::IsEmpty());
            } else {
                EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(each.warning)));
            }
        } else {
            EXPECT_THAT([&] { decodePicture(each.file, 0, &warnings); },
                        testing::ThrowsMessage<Error>(testing::HasSubstr(each.refusal)));
        }
    }
}

TEST(Picture, SvgHasANaturalSizeAndStretchesToAnyOther) {
    // The stroke-width must not be taken for the width, sizes in em fall back to the viewBox, and
    // sizes in pixels win over it.
    const std::pair<std::string, PixelSize> roots[] = {
        {"width='20' height='10'", {20, 10}},
        {"stroke-width='3' viewBox=\"0,0, 20 10\"", {20, 10}},
        {"width='1em' height='1em' viewBox='0 0 20 10' preserveAspectRatio='xMidYMid meet'", {20, 10}},
        {"width='40px' height='20px' viewBox='0 0 20 10'", {40, 20}},
    };
    for (const auto& [attributes, size] : roots) {
        SCOPED_TRACE(attributes);
        const Bytes svg =
            "<?xml version='1.0'?><svg " + attributes + "><rect width='10' height='10' fill='red'/></svg>";
        EXPECT_TRUE(svg::isSvg(svg));
        EXPECT_EQ(svg::naturalSize(svg), size);
        // The 20 by 10 drawing fills 50 by 90 whatever its aspect rule says, so the left half ends
        // at column 25: 23 is red and 27 clear, down to the last rows.
        const Picture tall = svg::rasterize(svg, {50, 90});
        EXPECT_EQ(tall.at(0, 0), kRed);
        EXPECT_EQ(tall.at(23, 88), kRed);
        EXPECT_EQ(tall.at(27, 88).a, 0);
    }
}

TEST(Picture, RefusesBrokenAndHugeFiles) {
    const Bytes png = encodePng(Picture({64, 64}, kRed));
    // The end chunk takes 12 bytes and the check of the pixel chunk 4, so the byte before them is
    // the last of the pixel data.
    constexpr std::size_t kEndChunkAndCheck = 16;
    const Bytes damagedPixels = Bytes(png).replace(png.size() - kEndChunkAndCheck - 1, 1, "x");
    for (const Bytes& broken :
         {""s, "<html></html>"s, "<svg>"s, "\xff\xd8\xff"s, png.substr(0, 20), png.substr(0, 60), damagedPixels}) {
        EXPECT_THROW(decodePicture(broken), Error);
    }
    // The PNG's width stands at byte 16, after signature, length and name, and becomes 65536; the
    // JPEG claims 61440 each way. The PNG header's check no longer matches, yet the size is what
    // must be reported.
    for (const Bytes& huge : {Bytes(png).replace(16, 4, "\0\1\0\0"s), "\xff\xd8\xff\xc0\0\x0b\x08\xf0\0\xf0\0"s}) {
        EXPECT_THAT([&] { probePicture(huge); }, testing::ThrowsMessage<Error>(testing::HasSubstr("too large")));
    }
    EXPECT_THROW(svg::naturalSize("<svg width='5000' height='5000'/>"), Error);
    EXPECT_THROW(svg::rasterize("<svg width='1' height='1'/>", {100000, 1}), Error);
}

} // namespace
} // namespace platform
