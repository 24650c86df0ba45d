/*
 * Turns lines of text into calls on a `Driver`. A line is split into words; the first word and the
 * number of those after it choose the call, and small helpers turn the rest into seconds or
 * targets. Nothing is kept between commands, so whatever one leaves for the next lives in the
 * driver. A script is the same thing repeated over a stream, with the line's number added to a
 * failure.
 */
#include "playtest/Script.h"

#include "engine/base/Text.h"
#include "playtest/Driver.h"

#include <iomanip>
#include <sstream>

namespace playtest {

using namespace engine;

namespace {

constexpr float kLongestSeconds = 24 * 60 * 60;

/// Blanks part them, except inside double quotes.
List<std::string> wordsOf(std::string_view line) {
    // `tap "Big Button"` gives the two words `tap` and `Big Button`.
    std::istringstream in{std::string(line)};
    List<std::string> words;
    for (std::string word; in >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

// The range check is negated so that NaN, which fails both comparisons, is refused too.
float secondsIn(const std::string& word) {
    const std::optional<float> seconds = parseFloat(word);
    if (!seconds || !(*seconds >= 0 && *seconds <= kLongestSeconds)) {
        throw Failure(concat("\"", word, "\" is not a number of seconds"));
    }
    return *seconds;
}

// `320,240` becomes a point. `Cat` and `a,b` stay names, since both halves must be numbers.
Target targetIn(const std::string& word) {
    if (const List<std::string> halves = split(word, ','); halves.count() == 2) {
        const std::optional<float> x = parseFloat(halves[0]);
        const std::optional<float> y = parseFloat(halves[1]);
        if (x && y) {
            return Vec2{*x, *y};
        }
    }
    return word;
}

// A number at the end is the timeout, but only when other words come before it: `sound cat 5`
// waits up to 5 s for "sound cat", while a lone `5` is the text to wait for.
void until(Driver& driver, List<std::string> words) {
    float timeout = Driver::kPatienceSeconds;
    if (words.count() > 1 && parseFloat(words.back())) {
        timeout = secondsIn(words.back());
        words.pop_back();
    }
    driver.until(join(words, " "), timeout);
}

} // namespace

void runCommand(Driver& driver, std::string_view line, std::ostream& out) {
    List<std::string> words = wordsOf(line);
    if (words.empty() || words[0].starts_with('#')) {
        return;
    }
    const std::string command = words[0];
    words.removeAt(0);
    const std::string rest = join(words, " ");
    // A known command with the wrong number of arguments matches no branch below and so ends in
    // the `Failure`.
    const bool bare = words.empty();

    if (command == "callGame" || ((command == "LoadGame" || command == "Load") && !bare)) {
        driver.call(command, rest);
    } else if ((command == "pause" || command == "play" || command == "ComBackGame") && bare) {
        driver.call(command);
    } else if (command == "wait") {
        driver.wait(secondsIn(rest));
    } else if (command == "until" && !bare) {
        until(driver, words);
    } else if (command == "tap" && !bare) {
        driver.tap(targetIn(rest));
    } else if (command == "drag" && words.count() == 2) {
        driver.drag(targetIn(words[0]), targetIn(words[1]));
    } else if (command == "look" && bare) {
        out << driver.look();
    } else if (command == "shot" && !bare) {
        driver.shot(rest);
    } else if (command == "mash") {
        driver.mash(secondsIn(rest));
    } else {
        throw Failure("not a command, or the wrong number of arguments");
    }
}

void runScript(Driver& driver, std::istream& script, std::ostream& out) {
    // Blank lines and comments count as well, so the number is the one that an editor shows.
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            runCommand(driver, line, out);
        } catch (const Failure& failure) {
            throw Failure(concat("line ", number, ", ", trimmed(line), ": ", failure.what()));
        }
    }
}

} // namespace playtest
