#pragma once

#include "templates/itemevent/BalloonWordLesson.h"

namespace lessons::movers01_21 {

/// A question is read over a dotted answer, and the child first shoots the melon that carries the answer's opening
/// words, which flies into the bubble. The rest of the answer then comes on balloons, into a line that starts with
/// those words. A right sentence has the figure drop a thing; wrong melons and wrong sentences break the hearts alike.
class Movers01_21 final : public BalloonWordLesson {
public:
    Movers01_21();
    static void describe(Schema& schema);

    List<Vec3> _melonOld; ///< Where the two melons stood when the run started.

private:
    enum Item { kLanding = 2, kGap = 5, kFirstMelon = 6, kSecondMelon = 7, kFigure = 8, kDropPlace = 9 };

    void setZQKEvent() override;
    void prepare() override;
    void PlayGame() override;
    void hearMelon(const Payload& melon);
    void CheckcheckMelon(Node& melon);
    /// The melons go, and the balloons bring the rest of the answer.
    void beginBalloonStage(int asked);

    std::string expectedLine(int asked) const override { return content().Words[asked].word; }
    std::string lineStart() const override { return content().Words[question()].wordLeft + " "; }
    int gapLine() const override { return kGap; }
    int landingPlace() const override { return kLanding; }
    void judged() override { itemGame(kMarker).show(); }
    void answeredRightly() override;
    void readAnswer(int asked) override;
    void afterReading(int asked) override;
    void missed() override { loseHeart(); }
    void showResults(const List<int>& ListEnds) override;

    Node& melon(int index) const { return itemGame(kFirstMelon + index); }
    Ref<Animator> figureAnimator() const { return itemGame(kFigure).get<Animator>(); }
};

} // namespace lessons::movers01_21
