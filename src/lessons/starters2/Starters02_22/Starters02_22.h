#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace engine {
class Camera;
}

namespace lessons::starters0222 {

/// Three turns of two steps: the child bursts the balloon with the word of the turn, and then finds three named things
/// in a row of items, one after another, which move into three slots. A board of three panels shows each turn's word
/// and things. It never tells the host.
class Starters02_22 final : public BoardLesson {
public:
    Starters02_22();
    static void describe(Schema& schema);

    std::string current; ///< The balloon word, and then the name of the thing asked.
    int _countNext = 0;  ///< The thing of the item step, 0 to 2.
    int _failCount = 0;  ///< Wrong balloons in the turn.
    int _failCountNext = 0;
    Ref<Camera> camera;            ///< Scenes carry it; nothing reads it.
    List<std::string> choinEat;    ///< The three things of the turn.
    List<std::string> _contentTwo; ///< Every thing asked, three a turn; for the board.

private:
    /// The entries of `ItemGame`, beside the base's flying word and sentence, and of the content's texts.
    enum PropItem { kWordPictures = 0, kFirstItemProp = 3, kSecondItemProp = 4 };
    enum Text { kSentences = 3, kBalloonPrompt = 6, kItemPrompt = 7 };
    static constexpr int kTurns = 3;
    static constexpr int kThings = 3;
    static constexpr int kFirstOddThing = 8;

    void setZQKEvent() override;
    int questionCount() const override { return kTurns; }
    void prepare() override;
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void changeScene() override;
    void showResults(const List<int>& ListEnds) override;

    void GameYes(int asked);
    void GameNo(int asked);
    /// The sentence of the word, once the balloon step is over.
    void endBalloonStep(int asked);
    void drawThings();
    void playGameNext();
    void hearItemStep(const Payload& item);
    void ItemGameStep(Node& item);
    void nextThing(bool found);
    void showProps(float scale) const;
};

} // namespace lessons::starters0222
