#pragma once

#include "templates/itemevent/GunShotLesson.h"

namespace lessons {
class Shooter;
}

namespace lessons::movers02_03 {

/// Words of frequency: how often someone goes to a place. The bubble asks, "I .... go to the park." waits for the
/// word, and a scale of bars shows how often; the child shoots the button of the word. A right word flies into the
/// sentence, which is read whole. After the `FAILMAX`-th miss the right button blinks and its word flies in. A
/// `Frequency` board may first name the words one by one, each with its bars.
class Movers02_03 final : public GunShotLesson {
public:
    Movers02_03();
    static void describe(Schema& schema);

    /// The index of the whole answer for that word and place, among `contentAnswer`; 100 for a pair that has none.
    int findByAnswer(const std::string& adverb, const std::string& place) const;

    // By question slot: the right word, the question and the place.
    List<std::string> _wordSteps;
    List<std::string> _Question;
    List<std::string> _wordWhere;

    static constexpr float kBoardSeconds = 30; ///< From the start to the first question, after a `Frequency` board.

private:
    static GunShotPace pace();

    void startBegin() override;
    void drawOrder() override;
    void prepare() override;
    /// Fills the three slot lists from the content's words and places.
    void fillSlots();

    void ask(int asked) override;
    bool hits(const Node& item) const override;
    Ref<Node> rightTarget(int asked) const override;
    void aimAt(Ref<Node> target) override;
    void revealShot(Ref<Node> target) override;
    void moveTargets() override;
    void hitRightly() override;
    void missed() override;
    void showAnswer(int asked) override;
    void showResults(const List<int>& ListEnds) override;

    Ref<Shooter> shooter() const;
};

} // namespace lessons::movers02_03
