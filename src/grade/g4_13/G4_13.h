#pragma once

#include "grade/scaffold/controllers.h"

// "She is from Spain. She is Spanish.": nine people, each with a country card and then a nationality card to choose.
namespace lessons::g4_13 {

extern grade::App App_g4_13;

/// What both scenes know: the people's countries and nationalities, and who is a she and who a he.
class People {
public:
    static constexpr int kPeople = 9;

protected:
    void buildTables();

    List<std::string> arrWord;   ///< Countries.
    List<std::string> arrWordNg; ///< Nationalities.
    grade::SoundKeys arrThoai;   ///< "She is from England."
    grade::SoundKeys arrThoai1;  ///< "She is British/English."
    grade::SoundKeys arrHi;      ///< "Hi! I'm from England.", said by the person.
    List<int> arrOY;             ///< 0 for she, 1 for he.
};

/// The start button grows in.
class Sence1_g4_13 : public grade::TitleController {
public:
    using TitleController::TitleController;

protected:
    void onStart() override;
};

/// For each person, the child picks the country card and then the nationality card that fill the board's blanks.
/// Five lives for the whole game, and a hint that answers the present card.
class Sence2_g4_13 final : public grade::PlayController, public People {
public:
    static constexpr int kLives = 5;
    static constexpr int kChoices = 3;

    Sence2_g4_13();

    static void describe(Schema& schema);

    void playGame();
    void restarElement();
    void setPos();
    void showNuoc();
    void comNuoc();
    void showNguoi();
    void comNguoi();
    void showBong();
    void playThoai();
    void showGuild() { soundManager->playEff(grade::S_GUIDE); }
    void onClickNuoc(Button& card) override;
    void onClickNguoi(Button& card) override;
    void onClickHint() override;
    /// The right card of the present step.
    Button& getTrue() const;
    void showFail();
    void comBayNuoc();
    void comBayNguoi();
    void onPlayMask();

    Ref<Node> mcBong; ///< The question, with its label "txt".
    Ref<Node> mcHit;  ///< The board: labels "txt1" and "txt2", blanks "i1" and "i2".
    Ref<Node> mcNuoc;
    Ref<Node> mcNguoi;
    List<Ref<Node>> arrNuoc;  ///< Country cards; the first three stand on the places of the choices.
    List<Ref<Node>> arrNguoi; ///< Nationality cards, the same.
    List<Ref<Node>> arrImg;   ///< The people, in the table's order.
    List<Ref<Node>> arrLife;
    Ref<Button> btnHint;
    // Not read.
    Ref<Node> mcLife;
    Ref<Node> mcHum;
    List<Ref<Node>> arrImgWeb;
    Ref<Node> videoPlayer;

    List<int> list_final1; ///< Which country card carries which country.
    List<int> list_final2;
    List<Vec3> _oldPosNuoc;
    List<Vec3> _oldPosNguoi;
    int index = 0;
    int hint = 1;
    int life = kLives;
    Ref<Node> currentPlay;
    Ref<Button> currentActive; ///< The card that flies, or last flew, to the board.
    float crX = 0;
    float crY = 0;

private:
    void onStart() override;

    int person() const { return (*app().LIST_FINAL)[index]; }
    bool choosingCountry() const { return currentPlay == mcNuoc; }
    /// The key of "Where is she from?" or "Where is he from?" for the person asked about.
    std::string_view question() const { return arrOY[person()] == 1 ? grade::S_0N : grade::S_0Y; }
    /// Offers the right card and two others on the places of the choices.
    void offer(const List<Ref<Node>>& cards, const List<Vec3>& places, const std::string& right);
    void judge(Button& card, const std::string& right, Ref<Node> blank, void (Sence2_g4_13::*landed)());
    void enableHint(bool on) { btnHint->interactable = on; }
    /// Shows or hides the present person's flag, where the card has one.
    void showFlag(bool on);
    /// The card that has flown puts its word in that blank of the board and goes back to its place, unseen.
    void fillBlank(std::string_view blank);
    /// The end of the play, once every voice asked for has been said.
    Routine endOnceSaid();

    bool answered_ = false; ///< This step has had its right answer.
    bool landed_ = false;   ///< And that card has reached the board.
};

/// The nine countries in turn, each with its sentence; then the replay button and the report, or after a loss the
/// fail marks, "GAME OVER" and the try-again button.
class Sence3_g4_13 final : public grade::EndingController, public People {
public:
    Sence3_g4_13();

    static void describe(Schema& schema);

    void startGame();
    void comScale();
    void playThoai();

    List<Ref<Node>> arrItem; ///< The countries, each with a child "fail".
    Ref<Node> mcGameOver;    ///< With the label "Text".
    Ref<Button> btnTryAgain;
    int index = 0;

private:
    void onStart() override;

    bool replayShown_ = false;
};

} // namespace lessons::g4_13
