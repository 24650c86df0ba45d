/*
 * Makes index lists, shuffles them and picks from them, and adds small helpers for random values,
 * gaps in sentences and links. Most picks build an ordered list, filter or shuffle it and take
 * elements from the front. They share the single-cycle shuffle, whose bias shows in their results.
 * Counts that set the size of a new list or gap go through one check, which throws on huge values.
 */
#include "core/ShuffleArray.h"

#include "core/data/DataGame.h"

#include <numeric>

namespace lessons {
namespace {

/// Counts come from scenes, and one that no lesson could use must not fill the memory.
int checkedCount(int count) {
    constexpr int kMostItems = 10'000;
    if (count > kMostItems) {
        throw std::length_error(concat(count, " items are too many"));
    }
    // A negative count becomes 0 and so gives an empty result.
    return std::max(count, 0);
}

} // namespace

ENGINE_COMPONENT(ShuffleArray, "ShuffleArray");

void ShuffleArray::ShuffleArrayItem(List<common::Item>& items) {
    for (int i = 0; i < items.count(); ++i) {
        // The draw may be `i` itself, so an item can stay where it is. That makes this shuffle
        // uniform, while ShuffleGame draws only from below `i`.
        std::swap(items[i], items[randomInt(i, items.count())]);
    }
}

List<int> ShuffleArray::createList(int count) {
    return Shuffle(createNone(count));
}

List<int> ShuffleArray::createNone(int count) {
    List<int> order(checkedCount(count));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

List<int> ShuffleArray::choinRD(bool isRandom, int count) {
    return isRandom ? createList(count) : createNone(count);
}

int ShuffleArray::choinOne(int count) {
    const List<int> order = createList(count);
    // Picks one of the first two elements, hence the minimum of 2. The choice is not even: three
    // items can only be ordered 1, 2, 0 or 2, 0, 1, so 2 comes up half the time.
    return order[randomInt(0, 2)];
}

List<int> ShuffleArray::choinOneFromArry(std::string_view word, const List<std::string>& words) {
    List<int> others = createNone(words.count());
    // Leaves out each index that holds the word, so duplicates of it go too.
    std::erase_if(others, [&](int index) { return words[index] == word; });
    return others;
}

int ShuffleArray::findIdbyContent(std::string_view word, const List<std::string>& words) {
    // Index 0 needs no test, as 0 is returned anyway. A caller cannot tell a match there from a
    // missing word.
    for (int i = words.count() - 1; i > 0; --i) {
        if (words[i] == word) {
            return i;
        }
    }
    return 0;
}

List<int> ShuffleArray::findIdbyInt(int number, const List<int>& numbers) {
    List<int> others = numbers;
    // Removes all copies of the number, not just the first.
    std::erase(others, number);
    return others;
}

List<int> ShuffleArray::choinXinArray(int count, int wanted, const List<int>& numbers) {
    const List<int> others = Shuffle(findIdbyInt(wanted, numbers));
    List<int> chosen;
    for (int i = 0; i < count - 1; ++i) {
        // `numbers` must hold at least `count` - 1 entries other than `wanted`.
        chosen.push_back(others[i]);
    }
    chosen.push_back(wanted);
    // `wanted` was added last, and the single-cycle shuffle moves every element. With two or more
    // numbers it therefore never ends up last.
    return Shuffle(chosen);
}

List<Ref<Node>> ShuffleArray::FindThreeItem(Ref<Node> current, const List<Ref<Node>>& nodes) {
    return findThree(nodes, [&current](const Node& node) { return node.name() == current->name(); });
}

List<Ref<Node>> ShuffleArray::findThree(const List<Ref<Node>>& nodes,
                                        const std::function<bool(const Node&)>& isWanted) {
    List<Ref<Node>> matches;
    List<Ref<Node>> others;
    for (const Ref<Node>& node : nodes) {
        (isWanted(*node) ? matches : others).push_back(node);
    }
    others = shuffleGameObject(others);
    // Needs one match and two others; further matches are ignored.
    return shuffleGameObject({matches[0], others[0], others[1]});
}

bool ShuffleArray::randomBoolean() {
    return randomFloat() >= 0.5F;
}

List<bool> ShuffleArray::makeBoolChoin(int count) {
    List<bool> values;
    // The check runs before the first value is added, so a count that is too large throws at once.
    while (values.count() < checkedCount(count)) {
        values.push_back(randomBoolean());
    }
    return values;
}

List<bool> ShuffleArray::DisBool(List<bool> values) {
    // The list came by value, so the caller's own is unchanged.
    for (bool& value : values) {
        value = !value;
    }
    return values;
}

List<int> ShuffleArray::makeNumberChoin(int count) {
    constexpr int kFirstSubstitute = 89;
    constexpr int kLastSubstitute = 97;
    List<int> numbers;
    while (numbers.count() < checkedCount(count)) {
        const int number = randomInt(1, 100);
        const bool hasEqualDigits = number / 10 == number % 10;
        // 44 has equal digits and is replaced by a number from 89 to 97, a range that lies between
        // 88 and 99 and so needs no second test. 7 counts as 0 and 7 and stays.
        numbers.push_back(hasEqualDigits ? randomInt(kFirstSubstitute, kLastSubstitute + 1) : number);
    }
    return numbers;
}

std::string ShuffleArray::makeSpace(int missingWords) {
    std::string gap;
    for (int i = 0; i < checkedCount(missingWords); ++i) {
        // Two missing words give " ___  ___ ", with two spaces between the gaps.
        gap += " ___ ";
    }
    return gap;
}

EffectTable ShuffleArray::dict() {
    return {{"effect", 0}, {"yes", 1}, {"no", 2}, {"gun", 3}, {"drop", 4}, {"gameover", 5}};
}

LinkParts ShuffleArray::paths(std::string_view link) {
    const std::size_t slash = link.rfind('/');
    if (slash == std::string_view::npos) {
        throw std::invalid_argument(concat("\"", link, "\" is not a folder, a \"/\" and a file name"));
    }
    // The slash stays with the folder: "mp3/bg/meadow.mp3" gives "mp3/bg/" and "meadow.mp3". A
    // link that ends in "/" has an empty file name.
    return {.fileName = std::string(link.substr(slash + 1)), .folder = std::string(link.substr(0, slash + 1))};
}

} // namespace lessons
