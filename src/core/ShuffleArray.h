#pragma once

#include "core/Prelude.h"

#include <functional>
#include <map>

namespace lessons {

namespace common {
struct Item;
}

/// A link such as "mp3/bg/meadow.mp3", split at its last "/".
struct LinkParts {
    std::string fileName;
    std::string folder; ///< Ends in "/".
};

/// Effect names, and the numbers of their clips in a lesson's effect bank.
using EffectTable = std::map<std::string, int, std::less<>>;

/// The lessons' shuffles and random choices.
///
/// The usual shuffle is not uniform. It makes a single cycle, so that no element of two or more stays in its place:
/// two elements always swap. The object shuffles apply it twice, so two objects never do. Lessons rely on both.
class ShuffleArray final : public Component {
public:
    /// Shuffles in place and returns the same list.
    template <class T>
    static List<T>& ShuffleGame(List<T>& items) {
        for (int i = items.count() - 1; i > 0; --i) {
            std::swap(items[i], items[randomInt(0, i)]);
        }
        return items;
    }
    /// Shuffles in place and returns a copy.
    template <class Items>
    static auto Shuffle(Items&& items) {
        return ShuffleGame(items);
    }
    static List<std::string> ShuffleString(List<std::string>& texts) { return Shuffle(texts); }
    /// The one uniform shuffle, in place.
    static void ShuffleArrayItem(List<common::Item>& items);

    /// 0 to `count` - 1: shuffled, in order, or either.
    static List<int> createList(int count);
    static List<int> createNone(int count);
    static List<int> choinRD(bool isRandom, int count);

    /// The object shuffles leave their source as it is.
    static List<Ref<Node>> shuffleGameObject(const List<Ref<Node>>& nodes) { return shuffledTwice(nodes); }
    static List<Ref<Node>> shuffleRect(const List<Ref<Node>>& rects) { return shuffledTwice(rects); }
    static List<Ref<Image>> shuffleImage(const List<Ref<Image>>& images) { return shuffledTwice(images); }

    /// A number below `count`, which is at least 2.
    static int choinOne(int count);
    /// The indexes of all other words.
    static List<int> choinOneFromArry(std::string_view word, const List<std::string>& words);
    /// The last index of the word; 0 when it is not there.
    static int findIdbyContent(std::string_view word, const List<std::string>& words);
    /// All numbers but that one, in their order.
    static List<int> findIdbyInt(int number, const List<int>& numbers);
    /// `wanted` and `count` - 1 of the other numbers, in random order.
    static List<int> choinXinArray(int count, int wanted, const List<int>& numbers);
    /// The node that is named like `current` and two that are not, in random order.
    static List<Ref<Node>> FindThreeItem(Ref<Node> current, const List<Ref<Node>>& nodes);
    /// The same by another likeness: the first node that `isWanted` takes and two of the others drawn at random, in
    /// random order. There must be one of each and two others.
    static List<Ref<Node>> findThree(const List<Ref<Node>>& nodes, const std::function<bool(const Node&)>& isWanted);
    static List<Ref<Node>> GetAllChilds(Ref<Node> parent) { return parent->children(); }

    static bool randomBoolean();
    static List<bool> makeBoolChoin(int count);
    /// Every value negated.
    static List<bool> DisBool(List<bool> values);
    /// Numbers from 1 to 99 that do not have two equal digits.
    static List<int> makeNumberChoin(int count);

    /// The gap in a sentence that lacks that many words.
    static std::string makeSpace(int missingWords);
    static EffectTable dict();
    /// Throws when the link has no "/".
    static LinkParts paths(std::string_view link);

private:
    template <class T>
    static List<T> shuffledTwice(List<T> items) {
        return ShuffleGame(ShuffleGame(items));
    }
};

} // namespace lessons
