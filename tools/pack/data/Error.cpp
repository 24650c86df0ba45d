/*
 * Words mistakes in the content with the place where they were written, and finds the likely
 * meaning of a misspelt name.
 */
#include "pack/data/Error.h"

#include "pack/data/Text.h"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <unordered_set>
#include <utility>

namespace pack {
namespace {

std::string report(const Origin& origin, const std::string& message) {
    if (!origin.file) {
        return message;
    }
    std::string text = origin.place() + ": " + message;
    for (const Origin* use = origin.usedFrom.get(); use; use = use->usedFrom.get()) {
        text += "\n    used from " + use->place();
    }
    return text;
}

// Levenshtein distance in a single row: row[j] is the cost of turning the letters of a read so far
// into the first j letters of b, and diagonal saves the value that the step before overwrote. From
// 'titel' to 'title' it is 2.
size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t j = 0; j < b.size(); ++j) {
            const size_t best = std::min({row[j] + 1, row[j + 1] + 1, diagonal + (letter == b[j] ? 0 : 1)});
            diagonal = std::exchange(row[j + 1], best);
        }
    }
    return row.back();
}

} // namespace

std::string Origin::place() const {
    return file ? *file + ":" + std::to_string(line) : "?";
}

// The set never moves its elements as it grows, so the pointers stay valid. Equal names give the
// same pointer, so files can be compared by address.
const std::string* internFileName(const std::string& name) {
    static std::mutex mutex;
    static std::unordered_set<std::string> names;
    const std::scoped_lock lock(mutex);
    return &*names.insert(name).first;
}

// The base class gets the full report with its places. The bare message is kept apart, so that
// about() can reword it without repeating the place.
Error::Error(const Origin& origin, const std::string& message)
    : std::runtime_error(report(origin, message)), origin_(origin), message_(message) {}

Error Error::about(const std::string& subject, const Origin& fallback) const {
    return {origin_.file ? origin_ : fallback, subject + ": " + message_};
}

Error Error::joined(const Texts& reports) {
    return Error(join(reports, "\n"));
}

std::string suggestion(std::string_view name, const Texts& candidates) {
    const std::string wanted = lowerCase(name);
    const std::string* nearest = nullptr;
    // A candidate must be strictly nearer than this: five letters give 2 + 5 / 3 = 3, so at most
    // two edits pass.
    size_t nearestDistance = 2 + wanted.size() / 3;
    for (const std::string& candidate : candidates) {
        const std::string offered = lowerCase(candidate);
        const size_t distance = offered.ends_with("." + wanted) ? 1 : editDistance(wanted, offered);
        if (distance < nearestDistance) {
            nearest = &candidate;
            nearestDistance = distance;
        }
    }
    return nearest ? "; did you mean '" + *nearest + "'?" : "";
}

} // namespace pack
