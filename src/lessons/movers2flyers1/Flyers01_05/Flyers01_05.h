#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons::flyers01_05 {

/// The child walks a figure across a map: at each step a place is named and the child taps its circle, then pops the
/// balloon with that place's word. A wrong circle sends the walker home to start the route again. At the last step the
/// walker goes home, and the lesson tells the host that it has ended.
class Flyers01_05 final : public BoardLesson {
public:
    Flyers01_05();
    static void describe(Schema& schema);

    /// The id of the circle to tap at that step: the step, then a row next to the walker's.
    std::string checkIdCurrent(int step);
    /// The place of the last circle of the map with that id, or nothing.
    std::string findById(const std::string& id) const;
    void checkFail();

    List<int> countNumber; ///< One entry for each step; those of steps 4, 6 and 8 bound the rows.
    int _Row = 0;          ///< The walker's row.
    std::string content;   ///< The present place.
    std::string _checkid;  ///< The circle that the child should tap now.

protected:
    int questionCount() const override { return countNumber.count(); }

private:
    enum Item {
        kAnswerLabel = 1,
        kBubble = 2,
        kAnswerPlace = 3,
        kWalker = 6,
        kMap = 7,
        kAfterCircle = 9,
        kHomeOfRow0 = 13,
        kHomeOfRows1And2 = 14,
        kHomeOfRow3 = 15,
    };

    void startBegin() override;
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void changeScene() override;
    void finishGame() override;
    void showResults(const List<int>& /*ListEnds*/) override {}

    void tapCircle(Node& circle);
    void popBalloon(Node& balloon);
    /// Walks home and asks the first step again. Whatever the old route had scheduled is dropped.
    void restartRoute();
    /// A step of the present route: a restart drops it.
    void later(float seconds, std::function<void()> step);
    int placeIndex() const;
    void hideBalloons();

    int route_ = 0;       ///< Counts the restarts, so that a step of an older route does nothing.
    bool isHome_ = false; ///< The right home circle was tapped: nothing more is taken.
    std::string found_;   ///< The circle found at this step: tapped again, it is no new answer.
};

} // namespace lessons::flyers01_05
