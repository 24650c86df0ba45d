#pragma once

#include "templates/questions/HeartsLesson.h"
#include "templates/questions/check.h"

namespace lessons {

namespace typegame::Drag {

/// A thing that follows the finger while the lesson accepts answers. Let go on its target when it is the answer, it
/// reports on `EVENTITEMSSTEP`; let go anywhere else, it flies home and reports on `EVENTITEMS`.
class Drag final : public Component {
public:
    static void describe(Schema& schema);

    Vec3 oldPos; ///< Its home, as an anchored position.
    Ref<Node> target;
    float Distance = 0;  ///< From the target, at the last release.
    bool isDrag = false; ///< It is the answer, and may be placed.
    float MAX = 180;     ///< In screen pixels: how near counts as on the target.
    std::string id;

private:
    void onCreate() override { oldPos = node().anchoredPosition(); }
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;
    void flyHome(std::function<void()> onArrival);

    bool isCarried_ = false;
    std::function<void()> onArrival_; ///< What the flight home ends with; a new grab ends it at once.
};

} // namespace typegame::Drag

/// Drag and drop: the child hears a word, again and again, and drags that thing to its place. A popup then shows it.
class DragChoin final : public HeartsLesson {
public:
    static void describe(Schema& schema);

private:
    static constexpr int kPopup = 4; ///< Its `ItemGame` entry.

    void setZQKEvent() override;
    void startBegin() override;
    void hearItem(const Payload& item) override;
    void hearPlacement(const Payload& item);
    void CheckOnItemGame(Node& item) override;
    void OnEventEffect(const std::string& name) override;
    void lostHeart() override;

    void PlayGame();
    void SoundLoop();
    void showPopup();
    void YesCommon();
    void changeScene();
    void CheckOnFail(Node& item);
    void checkFail();

    int _countScene = 0; ///< Wrong drops on the present question.
    int countSound = 0;  ///< 1 once the present word has been said.
    Ref<typegame::check> _check;
    Ref<Node> _popUP;
};

} // namespace lessons
