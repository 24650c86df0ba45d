/*
 * Finds type definitions by reading tokens instead of compiling, then compares the names found in
 * different files. Lexer turns the text into a flat list of tokens with line numbers, and Parser
 * walks that list with a stack of the scopes that are open. oneDefinitionClashes groups the
 * results of many files by qualified name and checks them in pairs. Lexer and Parser each advance
 * a cursor, at_, that is not reset, so an object serves for one pass. Lexer only views the source,
 * which must outlive it.
 */
#include "sources/Definitions.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace sources {
namespace {

// The text of a literal is left empty, so braces and keywords inside strings cannot reach Parser.
// Punctuation is one character a token, except "::".
struct Token {
    enum Kind { Word, Literal, Punctuation };
    Kind kind;
    std::string text;
    int line;
};

bool isWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool isWordPart(char c) {
    return isWordStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// Splits a source into words, literals and punctuation, leaving out comments and preprocessor lines.
class Lexer {
public:
    explicit Lexer(std::string_view source) : source_(source) {}

    std::vector<Token> tokens() {
        std::vector<Token> tokens;
        while (skipSpaceAndComments()) {
            const char c = source_[at_];
            // Taken before the token is consumed, since a raw string may span lines and move line_
            // on.
            const int line = line_;
            if (c == '#' && startsLine_) {
                skipDirective();
            } else if (isWordStart(c)) {
                std::string word = takeWhile(isWordPart);
                // A word that touches a quote may be the prefix of a literal, as in u8"a".
                // Otherwise it would be noted as a word of its own.
                if (at_ < source_.size() && isLiteralPrefix(word, source_[at_])) {
                    word.back() == 'R' && source_[at_] == '"' ? skipRawString() : skipQuoted(source_[at_]);
                    tokens.push_back({Token::Literal, "", line});
                } else {
                    tokens.push_back({Token::Word, std::move(word), line});
                }
            } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
                skipNumber();
                tokens.push_back({Token::Literal, "", line});
            } else if (c == '"' || c == '\'') {
                skipQuoted(c);
                tokens.push_back({Token::Literal, "", line});
            } else if (source_.substr(at_, 2) == "::") {
                // Kept as one token so that a lone ":" can mark the start of a base list or an
                // enum's underlying type.
                at_ += 2;
                tokens.push_back({Token::Punctuation, "::", line});
            } else {
                ++at_;
                tokens.push_back({Token::Punctuation, std::string(1, c), line});
            }
            startsLine_ = false;
        }
        return tokens;
    }

private:
    static bool isLiteralPrefix(const std::string& word, char next) {
        static const std::vector<std::string> prefixes{"R", "L", "u", "U", "u8", "LR", "uR", "UR", "u8R"};
        const bool isPrefix = std::find(prefixes.begin(), prefixes.end(), word) != prefixes.end();
        return isPrefix && (next == '"' || (next == '\'' && word.back() != 'R'));
    }

    /// Whether anything is left.
    bool skipSpaceAndComments() {
        while (at_ < source_.size()) {
            const char c = source_[at_];
            if (c == '\n') {
                ++line_;
                ++at_;
                startsLine_ = true;
            } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
                ++at_;
            } else if (source_.substr(at_, 2) == "//") {
                // The newline is left in place, so that the loop counts it and sets startsLine_
                // for a directive on the next line.
                skipPast("\n", false);
            } else if (source_.substr(at_, 2) == "/*") {
                skipPast("*/", true);
            } else {
                return true;
            }
        }
        return false;
    }

    void skipPast(std::string_view end, bool consumes) {
        const std::size_t found = source_.find(end, at_ + 2);
        const std::size_t stop = found == std::string_view::npos ? source_.size() : found + (consumes ? end.size() : 0);
        countLines(stop);
    }

    void skipDirective() {
        while (at_ < source_.size() && source_[at_] != '\n') {
            // A backslash before the newline continues the directive. One step is taken here and
            // one at the foot of the loop, which together pass both characters.
            if (source_[at_] == '\\' && at_ + 1 < source_.size() && source_[at_ + 1] == '\n') {
                ++line_;
                ++at_;
            } else if (source_.substr(at_, 2) == "/*") {
                // Such a comment may run over several lines without ending the directive. The
                // cursor already stands behind it, so the step below must not be taken.
                skipPast("*/", true);
                continue;
            }
            ++at_;
        }
    }

    void skipQuoted(char quote) {
        ++at_;
        while (at_ < source_.size() && source_[at_] != quote && source_[at_] != '\n') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal.
            at_ += source_[at_] == '\\' ? 2 : 1;
        }
        ++at_;
    }

    // Starts on the quote, behind the prefix. For R"x(class Raw {};)x" the delimiter between quote
    // and bracket is x, so the literal ends at )x" and a plain quote within it is passed over.
    void skipRawString() {
        const std::size_t open = source_.find('(', at_);
        const std::string end = concat(")", source_.substr(at_ + 1, open - at_ - 1), "\"");
        const std::size_t found = source_.find(end, open);
        countLines(found == std::string_view::npos ? source_.size() : found + end.size());
    }

    void skipNumber() {
        while (at_ < source_.size()) {
            const char c = source_[at_];
            // A sign belongs to the number only behind an exponent letter: 1e+5 is one literal,
            // while 1+5 is two with a "+" between. The first character is a digit, so there is
            // always one before a sign.
            const bool isSign =
                (c == '+' || c == '-') && std::string_view("eEpP").find(source_[at_ - 1]) != std::string_view::npos;
            // The apostrophe in 1'000 has to be taken here, or it would open a character literal
            // and swallow what follows on the line.
            if (!isWordPart(c) && c != '.' && c != '\'' && !isSign) {
                return;
            }
            ++at_;
        }
    }

    std::string takeWhile(bool (*accepts)(char)) {
        const std::size_t start = at_;
        while (at_ < source_.size() && accepts(source_[at_])) {
            ++at_;
        }
        return std::string(source_.substr(start, at_ - start));
    }

    // Moves the cursor to `stop` and counts the newlines on the way, which keeps line_ right for
    // text that is skipped in one go.
    void countLines(std::size_t stop) {
        for (; at_ < stop; ++at_) {
            line_ += source_[at_] == '\n' ? 1 : 0;
        }
    }

    static std::string concat(std::string_view a, std::string_view b, std::string_view c) {
        return std::string(a).append(b).append(c);
    }

    std::string_view source_;
    std::size_t at_ = 0;
    int line_ = 1;
    bool startsLine_ = true;
};

/// Follows the braces of a token list, and notes each type that is defined where it has linkage.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    std::vector<Definition> definitions() {
        while (at_ < tokens_.size()) {
            const Token& token = tokens_[at_];
            if (token.kind == Token::Word && token.text == "namespace") {
                // This and openType advance the cursor themselves, past the opening brace if they
                // push a scope. The closing brace then pops that scope.
                openNamespace();
            } else if (token.kind == Token::Word && token.text == "extern" && is(at_ + 1, Token::Literal) &&
                       is(at_ + 2, "{")) {
                // Without the brace, as in extern "C" struct X {}, no scope is opened and the
                // tokens behind the literal are read as usual.
                scopes_.push_back({Scope::Linkage, ""});
                at_ += 3;
            } else if (token.kind == Token::Word && (token.text == "class" || token.text == "struct" ||
                                                     token.text == "union" || token.text == "enum")) {
                openType();
            } else if (is(at_, "{")) {
                scopes_.push_back({Scope::Block, ""});
                ++at_;
            } else if (is(at_, "}")) {
                if (!scopes_.empty()) {
                    scopes_.pop_back();
                }
                ++at_;
            } else {
                ++at_;
            }
        }
        return std::move(definitions_);
    }

private:
    // Named stands for a namespace or a type and adds to qualified names. Linkage adds nothing but
    // hides nothing either, while Unnamed and Block exclude all that is defined inside them.
    struct Scope {
        enum Kind { Named, Unnamed, Linkage, Block };
        Kind kind;
        std::string name;
    };

    bool is(std::size_t at, std::string_view text) const {
        return at < tokens_.size() && tokens_[at].kind == Token::Punctuation && tokens_[at].text == text;
    }
    bool is(std::size_t at, Token::Kind kind) const { return at < tokens_.size() && tokens_[at].kind == kind; }
    bool isWord(std::size_t at, std::string_view text) const { return is(at, Token::Word) && tokens_[at].text == text; }

    void openNamespace() {
        std::string name;
        // Stops at "=" for an alias and at ";" for a using directive, neither of which opens a
        // scope.
        for (++at_; at_ < tokens_.size() && !is(at_, "{") && !is(at_, "=") && !is(at_, ";"); ++at_) {
            if (is(at_, "[")) {
                skipBalanced("[", "]");
                // The loop's own step would otherwise jump over the token behind the attribute.
                --at_;
            } else if (is(at_, Token::Word) && tokens_[at_].text != "inline") {
                name += name.empty() ? tokens_[at_].text : "::" + tokens_[at_].text;
            }
        }
        if (is(at_, "{")) {
            scopes_.push_back({name.empty() ? Scope::Unnamed : Scope::Named, name});
        }
        ++at_;
    }

    void openType() {
        const int line = tokens_[at_].line;
        ++at_;
        // Passes the second keyword of "enum class" or "enum struct", which would otherwise be
        // taken as the name.
        if (isWord(at_, "class") || isWord(at_, "struct")) {
            ++at_;
        }
        skipAttributes();
        std::string name = takeName();
        if (!name.empty() && is(at_, "<")) {
            // Arguments are joined without spaces, so Holder<Row> and Holder< Row > give the same
            // name.
            name += takeBalancedText("<", ">");
        }
        if (isWord(at_, "final") && (is(at_ + 1, "{") || is(at_ + 1, ":"))) {
            ++at_;
        }
        if (is(at_, ":")) {
            std::size_t end = at_;
            // Looks ahead for the body without moving at_. "enum class Phase : int;" meets the
            // semicolon first, so it is a declaration and nothing is noted.
            while (end < tokens_.size() && !is(end, "{") && !is(end, ";") && !is(end, ")") && !is(end, "}")) {
                ++end;
            }
            if (!is(end, "{")) {
                return;
            }
            at_ = end;
        }
        // No body follows in "class Tween;", "struct Row* row" or the parameter "class T". The
        // cursor stays on the token that ended the name, for the main loop to read.
        if (!is(at_, "{")) {
            return;
        }
        ++at_;
        // An unnamed type still needs a scope to match its closing brace. As a Block, it also
        // leaves out the types nested in it.
        if (name.empty()) {
            scopes_.push_back({Scope::Block, ""});
            return;
        }
        // Must come before the push below: with the type's own scope on the stack, lessons::Row
        // would be named lessons::Row::Row.
        if (hasLinkage()) {
            definitions_.push_back({qualified(name), line});
        }
        scopes_.push_back({Scope::Named, name});
    }

    void skipAttributes() {
        for (;;) {
            if (is(at_, "[") && is(at_ + 1, "[")) {
                skipBalanced("[", "]");
            } else if (isWord(at_, "alignas") || isWord(at_, "__attribute__") || isWord(at_, "__declspec")) {
                ++at_;
                skipBalanced("(", ")");
            } else {
                return;
            }
        }
    }

    // Reads a name such as Row::Nested and drops a leading "::". It ends after a word that no "::"
    // and word follow, so "Row final" gives Row. Empty for an unnamed type.
    std::string takeName() {
        std::string name;
        if (is(at_, "::")) {
            ++at_;
        }
        while (is(at_, Token::Word)) {
            name += tokens_[at_++].text;
            if (!is(at_, "::") || !is(at_ + 1, Token::Word)) {
                break;
            }
            name += "::";
            ++at_;
        }
        return name;
    }

    void skipBalanced(std::string_view open, std::string_view close) { takeBalancedText(open, close); }

    // Expects the cursor on the opening bracket and leaves it behind the matching close, or at the
    // end of the list. In <A<B>> the depth goes 1, 2, 1, 0, since ">>" arrives as two tokens.
    std::string takeBalancedText(std::string_view open, std::string_view close) {
        std::string text;
        int depth = 0;
        do {
            depth += is(at_, open) ? 1 : is(at_, close) ? -1 : 0;
            text += tokens_[at_].text;
            ++at_;
        } while (depth > 0 && at_ < tokens_.size());
        return text;
    }

    // True for an empty stack, which is the global namespace.
    bool hasLinkage() const {
        return std::all_of(scopes_.begin(), scopes_.end(), [](const Scope& scope) {
            return scope.kind == Scope::Named || scope.kind == Scope::Linkage;
        });
    }

    std::string qualified(const std::string& name) const {
        std::string result;
        for (const Scope& scope : scopes_) {
            if (scope.kind == Scope::Named) {
                result += scope.name + "::";
            }
        }
        return result + name;
    }

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    std::vector<Scope> scopes_;
    std::vector<Definition> definitions_;
};

/// The program that a file belongs to, or "" for a file that every program may link.
std::string programOf(const std::string& path) {
    for (const std::string_view root : {"tests/", "bench/"}) {
        if (path.starts_with(root)) {
            // For "tests/grade/b.cpp" the search starts behind "tests/" and finds the next slash,
            // which gives "tests/grade".
            const std::string folder = path.substr(0, path.find('/', root.size()));
            return folder == "tests/support" || folder == "bench/common" ? "" : folder;
        }
    }
    return "";
}

} // namespace

std::vector<Definition> typeDefinitions(std::string_view source) {
    return Parser(Lexer(source).tokens()).definitions();
}

std::vector<std::string> oneDefinitionClashes(const std::vector<SourceFile>& files) {
    struct Place {
        const SourceFile* file;
        int line;
    };
    // The map is ordered by name, so clashes come out sorted by name whatever the order of the
    // files. Each Place points into `files`, which outlives it.
    std::map<std::string, std::vector<Place>> places;
    for (const SourceFile& file : files) {
        for (const Definition& definition : typeDefinitions(file.text)) {
            places[definition.name].push_back({&file, definition.line});
        }
    }

    std::vector<std::string> clashes;
    for (const auto& [name, found] : places) {
        for (std::size_t first = 0; first < found.size(); ++first) {
            // Starts behind `first`, so a pair is reported once; three files of one program that
            // share a name give three lines.
            for (std::size_t second = first + 1; second < found.size(); ++second) {
                const SourceFile& a = *found[first].file;
                const SourceFile& b = *found[second].file;
                const std::string programA = programOf(a.path);
                const std::string programB = programOf(b.path);
                // One file may hold two definitions only under a condition of the preprocessor.
                if (&a != &b && (programA.empty() || programB.empty() || programA == programB)) {
                    clashes.push_back(name + " in " + a.path + ":" + std::to_string(found[first].line) + " and " +
                                      b.path + ":" + std::to_string(found[second].line));
                }
            }
        }
    }
    return clashes;
}

} // namespace sources
