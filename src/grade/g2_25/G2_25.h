#pragma once

#include "grade/balloons/BalloonPlay.h"

// "Can you ride a bike?" "Yes, I can." / "No, I can't": six activities, each with the answer that its picture shows.
namespace lessons::g2_25 {

extern grade::App App_g2_25;

/// What both scenes know: the activities, their voices and the answers of this play.
class Activities {
public:
    static constexpr int kQuestions = 6;

    /// The activity of question `question`, and whether its picture says the child can do it.
    static int activityOf(int question);
    static bool canDo(int question);
    /// Shows the picture's version for that answer: child "a" for yes, "b" for no.
    static void showAnswer(Ref<Node> picture, bool yes);

    List<std::string> arrWord;
    grade::SoundKeys arrThoai;  ///< Each activity's question.
    grade::SoundKeys arrThoai1; ///< "I can ...".
    grade::SoundKeys arrThoai2; ///< "I can't ...".

protected:
    void buildTables();
};

class Sence2_g2_25 final : public grade::BalloonPlay, public Activities {
public:
    Sence2_g2_25();

    static void describe(Schema& schema);

    void playGame();
    void onClickItem(Button& pressed) override;
    void oncompleteBay() override;
    void showTextHum();
    void onPlayMask();

    List<Ref<Node>> arrImg; ///< One picture an activity.
    int countFail = 2;      ///< Wrong presses left before the answer is shown.
    int index = 0;          ///< The question, from 0.

private:
    void onStart() override;

    int activity() const { return activityOf(index); }
};

class Sence3_g2_25 final : public grade::EndingController, public Activities {
public:
    Sence3_g2_25();

    static void describe(Schema& schema);

    void startGame();
    void showTextHum();
    void playThoai() {}

    Ref<Node> mcBong;
    List<Ref<Node>> arrImg;
    int index = 0;

private:
    void onStart() override;
};

} // namespace lessons::g2_25
