#pragma once

#include "grade/scaffold/controllers.h"

// "I can sing.": each turn the child hears what the girl can do and taps its picture on the menu.
namespace lessons::g1_15 {

extern grade::App App_G1_15;

/// The seven activities and their voices, as one scene words them.
struct Sentences {
    static constexpr int kSentences = 7;

    List<std::string> arrWord;
    grade::SoundKeys arrThoai;

protected:
    /// The play scene says "ride a bicycle", and the ending "ride a bike".
    void buildTables(bool forEnding);
};

class Sence2_G1_15 final : public grade::PlayController, public Sentences {
public:
    Sence2_G1_15();

    static void describe(Schema& schema);

    void playGame();
    void showTextHum();
    void onClickItem(Button& pressed) override;
    void itemBay();
    void oncompleteBay();
    void showPlaying();
    void onPlayMask();
    /// Makes every picture of the menu pressable or not.
    void activeBtn(bool on);

    Ref<Node> mcBong;        ///< The speech bubble, with a child "txt".
    Ref<Node> mcPlaying;     ///< The stage.
    Ref<Node> mcHum;         ///< Not read.
    Ref<Node> itemMenu;      ///< The panel that holds the pictures.
    List<Ref<Node>> arrItem; ///< The pictures to tap, in the order of the sentences.
    List<Ref<Node>> arrImg;  ///< What each activity looks like, in the same order.
    int index = 0;           ///< The turn, from 0.
    int countFail = 2;       ///< Wrong taps still allowed in this turn.
    Ref<Button> currentActive;
    Vec3 posCurrent; ///< Where the flying picture stood on the menu.

private:
    void onStart() override;

    int sentence() const { return (*App_G1_15.LIST_FINAL)[index]; }
};

class Sence3_G1_15 final : public grade::EndingController, public Sentences {
public:
    Sence3_G1_15();

    static void describe(Schema& schema);

    void startGame();
    void showTextHum();

    Ref<Node> mcBong;
    List<Ref<Node>> arrImg;
    int index = 0; ///< The sentence, in the order of the table.

private:
    void onStart() override;
};

} // namespace lessons::g1_15
