/*
 * Turns one input into another for each kind of target. JSON is parsed, changed in one or more
 * steps and written again; a bundle is unpacked, has one file changed according to its extension,
 * and is packed again; a video gets one number overwritten in place. Whatever cannot be parsed,
 * and a share of the rest, goes through libFuzzer's byte mutation instead.
 */
#include "fuzz/libfuzzer/mutation.h"

#include "fuzz/libfuzzer/SceneForger.h"
#include "platform/Archive.h"
#include "platform/Error.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

constexpr std::size_t kMostGrowth = 256;
constexpr std::size_t kOneInRaw = 16;

// libFuzzer changes the buffer in place and returns the new length, so the room to grow is made
// first: 100 bytes get a buffer of 356.
std::string mutateBytes(std::string bytes) {
    const std::size_t size = bytes.size();
    bytes.resize(size + kMostGrowth);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

// The root comes first, so the list is never empty. The pointers hold only until a container
// changes.
void listValues(Json& json, std::vector<Json*>& all) {
    all.push_back(&json);
    if (json.is_structured()) {
        for (Json& inner : json) {
            listValues(inner, all);
        }
    }
}

void mutateAnyValue(Json& document, Dice& dice) {
    std::vector<Json*> all;
    listValues(document, all);
    Json& value = *dice.oneOf(all);
    if (dice.oneIn(kOneInRaw)) {
        // The copy is complete before the assignment, so it may even be of a value that contains
        // this one.
        value = dice.oneIn(2) ? Json() : Json(*dice.oneOf(all));
    } else if (value.is_number()) {
        value = awkwardNumber(dice);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = dice.oneIn(2) ? awkwardText(dice) : mutateText(value.get<std::string>(), dice);
    } else if (value.is_array() && !value.empty() && dice.oneIn(2)) {
        // An array gets 1 or 20 more copies of an element, or else loses one below, as objects do.
        value.insert(value.end(), dice.oneIn(4) ? 20 : 1, Json(dice.oneOf(value)));
    } else if (!value.empty()) {
        value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(dice.below(value.size()))));
    }
}

template <class Change>
std::string mutateJson(const std::string& text, Dice& dice, Change change) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || dice.oneIn(kOneInRaw)) {
        return mutateBytes(text);
    }
    // Makes at least one change and 3 on average, as each round ends the loop with a chance of 1
    // in 3.
    do {
        change(json);
    } while (!dice.oneIn(3));
    return textOf(json);
}

// Replaces the run of digits and dots found from a random place on. A start inside 125 can leave
// the 1 standing, and a minus sign before the run stays. A run that reaches the end gives a huge
// count, which replace cuts to the text's length.
std::string withAwkwardNumber(std::string text, Dice& dice) {
    constexpr const char* kDigits = "0123456789.";
    const std::size_t start = text.find_first_of(kDigits, dice.below(text.size() + 1));
    return start == text.npos
               ? text
               : text.replace(start, text.find_first_not_of(kDigits, start) - start, awkwardNumber(dice).dump());
}

} // namespace

Json awkwardNumber(Dice& dice) {
    static const Json kNumbers = {0,    0,     1,   -1,  2,     0.5,        -0.5,       1e-3,
                                  1e-9, 1e-40, 100, 300, -1000, 1000000000, -1000000000};
    return dice.oneIn(3) ? Json(dice.below(24)) : dice.oneOf(kNumbers);
}

std::string awkwardText(Dice& dice) {
    static const std::vector<std::string> kTexts = {"",
                                                    " ",
                                                    "\n",
                                                    "0",
                                                    "1",
                                                    "-1",
                                                    "7",
                                                    "true",
                                                    "nan",
                                                    "inf",
                                                    "1e38",
                                                    "2147483647",
                                                    "-2147483648",
                                                    "a",
                                                    "a b",
                                                    "a_b-c/d,e",
                                                    "Việt Nam",
                                                    "\u200c",
                                                    "<b>",
                                                    "</b>",
                                                    "<i>",
                                                    "</i>",
                                                    "</size>",
                                                    "</color>",
                                                    "<size=2000>",
                                                    "<size=1e-40>",
                                                    "<color=red>",
                                                    "<color='#123'>"};
    std::string text = dice.oneOf(kTexts);
    // One text in 8 is doubled up to 8 times, so "<b>" can become 256 open tags.
    for (std::size_t doublings = dice.oneIn(8) ? dice.below(9) : 0; doublings > 0; --doublings) {
        text += text;
    }
    return text;
}

// Byte mutation can break a UTF-8 sequence within a string, on which a strict dump would throw;
// replace writes U+FFFD instead.
std::string textOf(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string mutateBundle(const std::string& zip, Dice& dice) {
    if (dice.oneIn(4)) {
        return mutateBytes(zip);
    }
    try {
        const platform::Archive archive(zip);
        std::map<std::string, std::string> files;
        for (const std::string& name : archive.names()) {
            files[name] = archive.read(name);
        }
        if (!files.empty()) {
            auto& [name, file] = dice.oneOf(files);
            file = name.ends_with(".json")                   ? mutateDocument(file, dice)
                   : name.ends_with(".svg") && dice.oneIn(2) ? withAwkwardNumber(file, dice)
                                                             : mutateBytes(file);
        }
        // Packed anew, so that the change lies in a file's content and not in the zip around it.
        return platform::writeArchive(files);
    } catch (const platform::Error&) {
        return mutateBytes(zip);
    }
}

std::string mutateScene(const std::string& text, Dice& dice) {
    return mutateJson(text, dice, [&](Json& scene) {
        // Each change gets a fresh forger, since the pointers of an earlier one may be stale. A
        // scene without named nodes falls back on any value.
        if (dice.oneIn(4) || !SceneForger(scene, dice).change()) {
            mutateAnyValue(scene, dice);
        }
    });
}

std::string mutateDocument(const std::string& text, Dice& dice) {
    return mutateJson(text, dice, [&](Json& document) { mutateAnyValue(document, dice); });
}

std::string mutateText(const std::string& text, Dice& dice) {
    return dice.oneIn(2) ? mutateBytes(text) : std::string(text).insert(dice.below(text.size() + 1), awkwardText(dice));
}

std::string mutateVideo(const std::string& mp4, Dice& dice) {
    static const std::string_view kBoxes[] = {"moov", "trak", "mdhd", "stts", "ctts",
                                              "stsc", "stsz", "stco", "stss", "elst"};
    static const std::uint32_t kNumbers[] = {0, 1, 2, 0x7fffffff, 0xffffffff, (1 << 18) + 1, 1 << 22, 1 << 24};
    // Offsets count from the type: the size lies 4 bytes before it, the version word 4 after it,
    // and the numbers tried at 8, 12 and 16.
    const std::size_t at = mp4.find(dice.oneOf(kBoxes));
    // A box's size comes before its type, and a table's first numbers after its version word.
    const std::size_t number = at == mp4.npos || at < 4 ? mp4.npos
                               : dice.oneIn(4)          ? at - 4
                                                        : at + 4 * (2 + dice.below(3));
    // A missing box, or a number that would run past the end, leaves only the byte mutation.
    if (dice.oneIn(4) || number == mp4.npos || number + 4 > mp4.size()) {
        return mutateBytes(mp4);
    }
    const std::uint32_t value =
        dice.oneIn(2) ? dice.oneOf(kNumbers) : static_cast<std::uint32_t>(dice.below(std::size_t{1} << 32));
    std::string bytes = mp4;
    for (std::size_t byte = 0; byte < 4; ++byte) {
        // MP4 numbers are big-endian, so byte 0 takes the top 8 bits.
        bytes[number + byte] = static_cast<char>(value >> (24 - 8 * byte) & 0xff);
    }
    return bytes;
}

} // namespace fuzz
