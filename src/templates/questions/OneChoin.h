#pragma once

#include "templates/questions/HeartsLesson.h"
#include "templates/questions/check.h"

namespace lessons {

/// Single choice: the child hears a word and taps its picture among three. Only an answer at the first try scores.
class OneChoin final : public HeartsLesson {
public:
    static void describe(Schema& schema);

    /// Shows the present question's scene, if the lesson has scenes.
    void callScene();

    bool isBeginPos = false;   ///< Deals three pictures for each question, onto the places of the first three.
    bool isQuestion = false;   ///< The mascot shows the question's text.
    Vec3 PosYes{0, 50, 0};     ///< Where the right picture goes, from the middle place.
    Vec2 PosOut{0, -300};      ///< How far the other two move away.
    Vec3 PosCheck{-130, 0, 0}; ///< The mark's place on the tapped picture.
    bool isViewScene = false;  ///< Keeps the questions' scenes hidden.

private:
    static constexpr int kPlaces = 3;

    void setZQKEvent() override;
    void startBegin() override;
    void CheckOnItemGame(Node& item) override;
    void CheckOnEventGame(int code) override;
    void playNamedEffect(const std::string& name) override;
    void lostHeart() override;

    void PlayGame();
    void dealPictures();
    void celebrate(Node& picture);
    void checkFail();
    void YesCommon();
    void changeScene();
    bool isAnswer(const Node& picture) const;

    int _countScene = 0; ///< Wrong taps on the present question.
    List<Vec3> oldPos = List<Vec3>(kPlaces);
    List<Ref<Image>> _imgs; ///< The dealt pictures, by place.
    List<std::string> _question;
    Ref<SoundSources> _soundManager;
    Ref<typegame::check> _check;
};

} // namespace lessons
