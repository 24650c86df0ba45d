#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

#include "core/relays/ItemClick.h"
#include "support/Playtest.h"

namespace lessons {

constexpr float kFrames = 0.06F;
constexpr float kLandingSeconds = 1.6F;

struct Sentence {
    std::string first;
    std::string second;
    std::string whole;
    std::string shown = whole; ///< In the bubble after a right check.
};

class Child;
using Fill = void (*)(Child&, const Sentence&);

/// A child at a sentence board whose questions come in the order of the content.
class Child : public Playtest {
public:
    /// `ISNORANDOM` is so set, which means the order of the content in most members.
    explicit Child(std::string_view id, bool inOrder = true, Options options = {}) : Playtest(id, options) {
        lesson().ISNORANDOM = inOrder;
        tap("start");
    }

    SentenceBoard& lesson() const { return find<SentenceBoard>(); }

    /// The tappable node of that name whose text is the word.
    Node& tile(std::string_view kind, std::string_view word) const {
        for (const Ref<ItemClick>& item : node("Play").findAllBelow<ItemClick>()) {
            if (item->node().name() == kind && item->node().findBelow<Label>()->text() == word) {
                return item->node();
            }
        }
        throw std::runtime_error(concat("no ", kind, " says ", word));
    }
    /// Taps it, and waits for its word to land.
    void choose(std::string_view kind, std::string_view word) {
        tap(tile(kind, word));
        wait(kLandingSeconds);
    }
    void fill(const Sentence& sentence) {
        if (fillBy) {
            fillBy(*this, sentence);
            return;
        }
        choose("One", sentence.first);
        if (!sentence.second.empty()) {
            choose("Two", sentence.second);
        }
    }
    void answer(const Sentence& sentence) {
        awaitTurn();
        fill(sentence);
        tap("btncheck");
    }
    /// A check and a tile report taps that the lesson did not ask for.
    void pester() const {
        dispatch(LearnEvent::EVENTITEMS, node("btncheck"));
        for (const Ref<ItemClick>& item : node("Play").findAllBelow<ItemClick>()) {
            if (item->node().name() == "One") {
                dispatch(LearnEvent::EVENTITEMS, item->node());
                return;
            }
        }
    }
    bool boardsAreHome() const { return node("Board1").position().y > node("Board2").position().y; }

    /// How the board's sentences are made, if not from the two rows of tiles.
    Fill fillBy = nullptr;
};

} // namespace lessons
