/*
 * Reads YAML in which expressions may stand without quotes. The text is first disguised:
 * punctuation inside expressions, which YAML would take for syntax, is swapped for private-use
 * characters. The parser of yaml-cpp then sends events to a builder, which reveals the punctuation
 * in each scalar again and assembles the values on a stack of open containers. Line breaks are
 * never swapped, so the parser's line numbers hold for the original text.
 */
#include "pack/data/Yaml.h"

#include "pack/data/Text.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <cctype>
#include <map>
#include <sstream>

namespace pack {
namespace {

// Punctuation that belongs to an expression passes through the YAML parser as private-use characters.
constexpr std::string_view kPunctuation = ",[]{}:#?";
// These two bytes and a third, 0x80 plus the sign's index in kPunctuation, form one UTF-8
// character: a comma becomes EE 80 80, a question mark EE 80 87.
constexpr std::string_view kDisguise = "\xEE\x80";
constexpr unsigned char kFirstDisguise = 0x80;

/// Where the part of an expression that starts at `at` ends, or 0 when none starts there.
size_t expressionEnd(std::string_view yaml, size_t at) {
    const std::string_view rest = yaml.substr(at);
    // Only '$(' may run over several lines; a call, an index or a loop must end on its own line.
    const std::string_view line = rest.substr(0, rest.starts_with("$(") ? rest.npos : rest.find('\n'));
    if (rest.starts_with("for: ")) {
        // In 'for: i, x in xs' the comma is at 5 + 1 = 6, and the result is 7 past the start, so
        // just that comma is protected. Without it, YAML would split the entry there inside
        // '{...}'.
        const size_t comma = 5 + identifierLength(line.substr(5));
        const bool twoNames = line.substr(comma).starts_with(", ") &&
                              line.substr(comma + 2 + identifierLength(line.substr(comma + 2))).starts_with(" in ");
        return twoNames ? at + comma + 1 : 0;
    }
    const unsigned char before = at > 0 ? yaml[at - 1] : ' ';
    // A bracket right after a name or another bracket is a call or an index, as in 'xs[0]'. After
    // a blank it is a YAML list and stays as it is.
    const bool followsName = std::isalnum(before) || before == ']' || before == ')';
    if (!rest.starts_with("$(") && !(followsName && (rest[0] == '(' || rest[0] == '['))) {
        return 0;
    }
    const size_t close = closingBracket(line, 0);
    return close == line.npos ? 0 : at + close + 1;
}

std::string disguise(std::string_view yaml) {
    std::string disguised;
    size_t protectedUntil = 0;
    bool inComment = false;
    for (size_t i = 0; i < yaml.size(); ++i) {
        const char sign = yaml[i];
        // A '# ' inside an expression starts no comment. Brackets in a comment must not open an
        // expression, or it could reach into the lines below.
        inComment = sign != '\n' && (inComment || (i >= protectedUntil && yaml.substr(i).starts_with("# ")));
        if (!inComment && i >= protectedUntil && std::string_view("$([f").find(sign) != yaml.npos) {
            protectedUntil = expressionEnd(yaml, i);
            // The colon of 'for:' has to stay real for YAML to see a key, so the word is copied
            // whole and the scan goes on behind it.
            if (sign == 'f' && protectedUntil > 0) {
                disguised += "for:";
                i += 3;
                continue;
            }
        }
        // A question mark is swapped everywhere, since YAML can read it as the mark of a key.
        const size_t kind = i < protectedUntil || sign == '?' ? kPunctuation.find(sign) : yaml.npos;
        if (kind == yaml.npos) {
            disguised += sign;
        } else {
            disguised.append(kDisguise).push_back(static_cast<char>(kFirstDisguise + kind));
        }
    }
    return disguised;
}

std::string reveal(std::string text) {
    for (size_t at = text.find(kDisguise); at != text.npos; at = text.find(kDisguise, at + 1)) {
        // For a character outside the disguise the index is too large, or wraps around to a huge
        // number, and the text is left alone.
        const size_t kind = static_cast<unsigned char>(text[at + kDisguise.size()]) - kFirstDisguise;
        if (kind < kPunctuation.size()) {
            text.replace(at, kDisguise.size() + 1, 1, kPunctuation[kind]);
        }
    }
    return text;
}

Value plainScalar(const std::string& text, const Origin& origin) {
    if (text == "true" || text == "false") {
        return {text == "true", origin};
    }
    // '007' stays a text, as its zeros would be lost; '0' and '0.5' are numbers.
    const bool leadingZero = text.size() > 1 && text[0] == '0' && text[1] != '.';
    const std::optional<double> number = leadingZero ? std::nullopt : parseNumber(text);
    return number ? Value(*number, origin) : Value(text, origin);
}

// Containers are attached to their parent only when they end. Until then they wait on open_, the
// innermost last, and a map there also holds the key whose value comes next.
class ValueBuilder final : public YAML::EventHandler {
public:
    explicit ValueBuilder(const std::string& fileName) : file_(internFileName(fileName)) {}

    Value result() const { return result_; }
    // The parser counts lines from 0.
    Origin originOf(const YAML::Mark& mark) const { return {file_, mark.line + 1, nullptr}; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(Value().at(originOf(mark)), anchor); }
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { add(anchors_[anchor], YAML::NullAnchor); }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // yaml-cpp gives an unquoted scalar without a tag the tag '?'. Quoted ones skip
        // plainScalar, so '12' in quotes stays a text.
        const bool plain = tag == "?";
        add(plain ? plainScalar(reveal(text), originOf(mark)) : Value(reveal(text), originOf(mark)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({Value(Value::List(), originOf(mark)), anchor, {}});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({Value(Value::Map(), originOf(mark)), anchor, {}});
    }

private:
    struct Container {
        Value value;
        YAML::anchor_t anchor;
        std::optional<Value> key;
    };

    void close() {
        // Taken off the stack first, because add() treats the last open container as the parent.
        Container closed = std::move(open_.back());
        open_.pop_back();
        add(std::move(closed.value), closed.anchor);
    }

    // Takes each finished value: as the whole result, as a list's item, or in a map by turns as a
    // key and as that key's value.
    void add(Value value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            anchors_[anchor] = value;
        }
        if (open_.empty()) {
            result_ = std::move(value);
            return;
        }
        Container& parent = open_.back();
        if (parent.value.isList()) {
            parent.value.editList().push_back(std::move(value));
        } else if (parent.key) {
            // The entry gets the place of its key, so errors point at the line where the key
            // stands. Keys are compared as texts: 1 and '1' are the same key.
            parent.value.editMap().emplace_back(parent.key->toText(), value.at(parent.key->origin()));
            parent.key.reset();
        } else if (value.isNull() || value.isList() || value.isMap()) {
            value.fail("a key must be a text; a text that holds {...} or a comma needs quotes");
        } else if (parent.value.find(value.toText())) {
            value.fail("the key '" + value.toText() + "' is given twice");
        } else {
            parent.key = std::move(value);
        }
    }

    const std::string* file_;
    std::vector<Container> open_;
    std::map<YAML::anchor_t, Value> anchors_;
    Value result_;
};

} // namespace

Value parseYaml(std::string_view yaml, const std::string& fileName) {
    ValueBuilder builder(fileName);
    std::istringstream stream(disguise(yaml));
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw Error(builder.originOf(error.mark), "not valid YAML: " + error.msg);
    }
    return builder.result().isNull() ? Value().at({internFileName(fileName), 1, nullptr}) : builder.result();
}

} // namespace pack
