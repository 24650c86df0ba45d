// Where the bundle server keeps the lesson of each content code.

#include "minigames/quiz/bundle/VocabsPopup.h"
#include "minigames/quiz/plainSegment.h"

#include <array>

namespace lessons {
namespace {

using MaybeText = std::optional<std::string>;

// One exact pair of kind and id with its complete path. ConvertPath looks here before it tries the
// rules, so an entry overrides its kind's rule: "gamesst1_st122" leads to
// "/starters01/starters01_25", where the rule would give "/starters01/starters01_22".
struct OwnPath {
    std::string_view kind;
    std::string_view id;
    std::string_view path;
};

/// The lessons that do not follow the rule of their kind.
constexpr OwnPath kOwnPaths[] = {
    {"gamespre", "PreStarters0105", "/pre/prestarters05"},
    {"gamespre", "PreStarters0106", "/pre/pre15"},
    {"gamespre", "PreStarters0109", "/pre/prestarters010901x"},
    {"gamespre", "PreStarters0110", "/pre/prestarters10"},
    {"gamespre", "PreStarters0112", "/pre/prestarters12"},
    {"gamespre", "PreStarters0201", "/pre/pre04"},
    {"gamespre", "PreStarters0203", "/pre/prestarters03"},
    {"gamespre", "PreStarters0208", "/pre/prestarters020802"},
    {"gamespre", "PreStarters0209", "/pre/pre23"},
    {"gamespre", "PreStarters0210", "/pre/prestarters210"},
    {"gamespre", "PreStarters0211", "/pre/pre19"},
    {"gamespre", "PreStarters0214", "/pre/prestarters021401"},
    {"gamespre", "PreStarters021401", "/pre/prestarters021402"},
    {"gamespre", "PreStarters0216", "/pre/pre15"},
    {"gamespre", "PreStarters0217", "/pre/prestarters021701"},
    {"gamespre", "PreStarters021701", "/pre/prestarters021702"},
    {"gamespre", "PreStarters0218", "/pre/prestarters021801"},
    {"gamespre", "PreStarters021801", "/pre/prestarters021802"},
    {"listening", "Pre0201", "/listening/pre2_01"},
    {"listening", "Pre0202", "/listening/pre2_02"},
    {"listening", "Pre03", "/listening/pre3"},
    {"listening", "Pre0501", "/listening/pre5_01"},
    {"listening", "Pre0502", "/listening/pre5_02"},
    {"listening", "Pre0601", "/listening/pre06_1"},
    {"listening", "Pre0602", "/listening/pre06_02"},
    {"listening", "Pre1101", "/listening/pre11_01"},
    {"listening", "Pre1102", "/listening/pre11_02"},
    {"listening", "Pre1801", "/listening/pre18_01"},
    {"listening", "Pre1802", "/listening/pre18_02"},
    {"listening", "Pre2901", "/listening/pre29_01"},
    {"listening", "Pre2902", "/listening/pre29_02"},
    {"gamesst1", "st101", "/starters01/starter01_01"},
    {"gamesst1", "st102", "/starters01/starters_02"},
    {"gamesst1", "st109", "/starters01/starters010901"},
    {"gamesst1", "st113", "/starters01/starters01_13_new"},
    {"gamesst1", "st115", "/starters01/starters01_15new"},
    {"gamesst1", "st121", "/starters01/starters01_21_new"},
    {"gamesst1", "st122", "/starters01/starters01_25"},
    {"gamesst1", "st125", "/starters01/starters01_20"},
    {"gamesst2", "st212", "/starters02/starters02_12_25"},
    {"gamesst2", "st225", "/starters02/starters02_25new"},
    {"gamemv1", "mv101", "/movers01/movers0101"},
    {"gamemv2", "mv213", "/movers02/movers02_13_01_new"},
};

/// The ids of the two pre-starter vocabulary books, from unit 1 on.
constexpr std::array<std::string_view, 20> kVocabularyBooks[] = {
    {"Pre0102", "Pre02",   "Pre01", "Pre0201", "Pre0601", "Pre04", "Pre17",   "Pre08", "Pre10", "Pre1301",
     "Pre09",   "Pre0602", "Pre11", "Pre14",   "Pre21",   "Pre15", "Pre1801", "Pre22", "Pre27", "Pre0501"},
    {"Pre03", "Pre0202", "Pre0203", "Pre0204", "Pre23", "Pre0502", "Pre107", "Pre2802", "Pre19",   "Pre25",
     "Pre16", "Pre26",   "Pre28",   "Pre34",   "Pre24", "Pre12",   "Pre37",  "Pre38",   "Pre2901", "Pre2902"},
};

// Refuses no id. It wraps lowerCase in the signature that Rule::ending needs, so "writing_Unit3"
// becomes "/write/unit3".
MaybeText inLowerCase(std::string_view id) {
    return lowerCase(id);
}

/// "07" of "st107".
MaybeText afterLevel(std::string_view id) {
    // An id of exactly three characters, such as "st1", has nothing after its level and is
    // refused.
    constexpr std::size_t kLevelLength = 3;
    return id.size() > kLevelLength ? MaybeText(id.substr(kLevelLength)) : std::nullopt;
}

// Splits the id at a letter of its own wording and takes one of the pieces: piece<2, 'i'> cuts
// "mini05" into "m", "n" and "05" and returns "05". The separator is case-sensitive, and an id
// with too few pieces gives nothing. Index and separator are template arguments so that each use
// is a plain function that fits Rule::ending.
template <int Index, char Separator>
MaybeText piece(std::string_view id) {
    const List<std::string> pieces = split(id, Separator);
    return pieces.hasIndex(Index) ? MaybeText(pieces[Index]) : std::nullopt;
}

// Returns the padding alone, not the number: "0" for 7, nothing for 12.
std::string_view leadingZeroOf(int unit) {
    constexpr int kFirstWithTwoDigits = 10;
    return unit < kFirstWithTwoDigits ? "0" : "";
}

// The number is parsed to reject other text and to choose the padding; what follows the padding is
// the text from the id. "U7" gives "07" and "U12" gives "12".
MaybeText phonicsUnit(std::string_view id) {
    const std::string text = piece<1, 'U'>(id).value_or("");
    const std::optional<int> unit = parseInt(text);
    return unit ? MaybeText(concat(leadingZeroOf(*unit), text)) : std::nullopt;
}

/// "1/u04" for the fourth unit of the first book.
MaybeText bookAndUnit(std::string_view id) {
    int book = 1;
    for (const auto& ids : kVocabularyBooks) {
        // The position in the array is the unit, so inserting or moving an id renumbers those
        // after it. "Pre04" stands sixth in the first book and gives "1/u06"; "Pre12" stands
        // sixteenth in the second and gives "2/u16".
        if (const auto found = std::ranges::find(ids, id); found != ids.end()) {
            const int unit = static_cast<int>(found - ids.begin()) + 1;
            return concat(book, "/u", leadingZeroOf(unit), unit);
        }
        ++book;
    }
    return std::nullopt;
}

/// A path is `start` and then what `ending` makes of the id.
struct Rule {
    std::string_view kind;
    std::string_view start;
    // Returning nothing refuses the id, and ConvertPath then has no path for the code.
    MaybeText (*ending)(std::string_view id);
};

// Kinds are compared whole and each occurs once, so the order of the rows does not matter and
// "phonicsstart" is not caught by "phonics". The two "vocabsmv" rows can share a start because the
// level stays in the ending: "MV205" is cut at 'V' and gives "/vocabs/m205".
constexpr Rule kRules[] = {
    {"phonics", "/phonics/", inLowerCase},
    {"vocabsphonics", "/vocabs/phonics/", inLowerCase},
    {"vocabsst1", "/vocabs/", inLowerCase},
    {"vocabsst2", "/vocabs/", inLowerCase},
    {"writing", "/write/", inLowerCase},
    {"gamespre", "/pre/", inLowerCase},
    {"listening", "/listening/", inLowerCase},
    {"vocabspre", "/vocabs/pre", bookAndUnit},
    {"gamesst1", "/starters01/starters01_", afterLevel},
    {"gamesst2", "/starters02/starters02_", afterLevel},
    {"gamemv1", "/movers01/movers01_", afterLevel},
    {"gamemv2", "/movers02/movers02_", afterLevel},
    {"gamefl1", "/flyers01/flyers01_", afterLevel},
    {"gamespremn", "/games/premini/u", piece<2, 'i'>},
    {"vocabspremn", "/vocabs/premini/u", piece<2, 'i'>},
    {"vocabsscience01", "/vocabs/science01/u", piece<2, 'e'>},
    {"vocabsscience02", "/vocabs/science02/u", piece<2, 'e'>},
    {"vocabsphonicsstart", "/vocabs/phonicsstart/u", piece<1, 'U'>},
    {"phonicsstart", "/phonicsstarters/phonicsstarters", phonicsUnit},
    {"vocabsmath01", "/math/g1/u", piece<1, 'U'>},
    {"vocabsmv1", "/vocabs/m", piece<1, 'V'>},
    {"vocabsmv2", "/vocabs/m", piece<1, 'V'>},
    {"vocabsfl1", "/vocabs/f", piece<1, 'L'>},
    {"gamesexam", "/exam/u", piece<1, 'm'>},
};

} // namespace

// Splits the code into kind and id, then tries the exact entries and last the kind's rule.
// "vocabspre_Pre0102" has no entry of its own; its rule starts with "/vocabs/pre", bookAndUnit
// adds "1/u01", and the result is "/vocabs/pre1/u01".
std::optional<std::string> VocabsPopup::ConvertPath(std::string_view code) {
    const List<std::string> parts = split(code, '_');
    // The id is checked before any rule runs, because endings such as inLowerCase carry it into
    // the address. Parts after a second underscore are ignored.
    if (!parts.hasIndex(1) || !isPlainSegment(parts[1])) {
        return std::nullopt;
    }
    // Both views point into `parts`, which must therefore outlive every use of them below.
    const std::string_view kind = parts[0];
    const std::string_view id = parts[1];
    for (const OwnPath& own : kOwnPaths) {
        if (own.kind == kind && own.id == id) {
            return std::string(own.path);
        }
    }
    const Rule* rule = std::ranges::find(kRules, kind, &Rule::kind);
    // An unknown kind leaves `rule` at the end of the table, where it must not be dereferenced.
    // The line below reads it only when there is an ending, which implies a rule.
    const MaybeText ending = rule != std::end(kRules) ? rule->ending(id) : std::nullopt;
    return ending ? MaybeText(concat(rule->start, *ending)) : std::nullopt;
}

} // namespace lessons
