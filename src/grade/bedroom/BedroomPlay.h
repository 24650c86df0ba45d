#pragma once

#include "grade/balloons/BalloonPlay.h"
#include "grade/bedroom/BedroomWords.h"

namespace lessons::grade {

struct BedroomPlaySettings {
    List<BedroomWord> words;
    Vec3 landing; ///< Where a flying word reaches the board.
    float bubbleSeconds = 0.3F;
    float endingDelay = config::CHANGE; ///< From the end of the last word to the ending scene.
    bool popSoundsOnArrival = false;    ///< A thing's sound plays when it has grown, not as it starts to.
    bool boardLingers = true;           ///< The finished sentence stays until the next word's mask.
    int voicesEach = 0;                 ///< Keys in each voice table, if more than one a word. Only those are played.
};

/// For each word, against the clock, the child taps every such thing in the room and then builds "There are two
/// blankets in my bedroom" from four balloons. Mistakes cost nothing; when the time runs out, the next word comes.
class BedroomPlay : public BalloonPlay, public BedroomWords {
public:
    static constexpr float kSecondsPerWord = 120;

    static void describe(Schema& schema);

    void playGame();
    void PlaySVat();
    void onClickVat(Button& pressed) override;
    void completeVat();
    void PlaySBong();
    void onClickItem(Button& pressed) override;
    void oncompleteBay() override;
    void playSThere();
    void showAgian();
    void onPlayMask();

    Ref<Node> mcTime;    ///< The countdown, with a child "Text".
    Ref<Node> mcNote;    ///< How many have been found, with a child "Text".
    SoundKeys arrThoai;  ///< Each word's instruction.
    SoundKeys arrThoai1; ///< Each word's question.
    Vec3 currentPos;     ///< Where the flying object came from.
    int index = 0;       ///< The present word's position in `LIST_FINAL`.
    float timeRemain = kSecondsPerWord;
    int currentCount = 0;    ///< Objects found.
    bool enableTime = false; ///< The word is being played. Whatever stops the clock ends the word.
    int ind = 0;             ///< The flying object's position in `arrVat`.
    int countWin = 0;        ///< Balloons placed.
    int indexMcText = 1;     ///< The open slot, from 1.
    bool flagTrue = false;   ///< The last balloon was the right one.
    // The board reads these five; `st3` is the noun.
    std::string st;
    std::string st1;
    std::string st2;
    std::string st3;
    std::string st4;

protected:
    BedroomPlay(App& app, BedroomPlaySettings settings)
        : BalloonPlay(app, settings.landing), settings_(std::move(settings)) {}

private:
    void onStart() override;
    void onFrame() override;

    int word() const { return (*app().LIST_FINAL)[index]; }
    void popInRow(const List<Ref<Node>>& row, float firstAfter);
    void showFound();
    void askHowMany();
    void fillSlot(const std::string& text);
    void runOutOfTime();

    BedroomPlaySettings settings_;
};

} // namespace lessons::grade
