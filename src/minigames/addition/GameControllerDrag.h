#pragma once

#include "core/events/LearnEvent.h"
#include "minigames/scenegames/Editor.h"

namespace lessons::com::zqk::mathG3::G3U01 {

/// The addition game. Two numbers of three digits stand in a column, and the child builds their sum by dragging digit
/// tiles into the answer row: units, tens, hundreds. `CheckTrueFalse` judges it. There is one sum to a visit.
class GameControllerDrag final : public Component {
public:
    /// Asks for the same sum again.
    static constexpr int kTryAgainEvent = LearnEvent::EVENTITEMS;
    static constexpr int kMascotOnStage = 2; ///< Its place among the children of `Character`.

    static void describe(Schema& schema);

    /// The start button. Only its first tap counts.
    void onclickStartGame();
    /// Makes the sum and slides its rows in.
    void PlayGame();
    void randomPhepTinh();
    /// Writes a number, digit by digit.
    void SinhSoHang(int number, Node& row) const;
    /// Fills the answer row with empty slots, of which the units' is open.
    void SinhTong();
    void onDrop(const Payload& tile);
    void resetGameWhenFalse(const Payload& nothing);

    static inline Ref<GameControllerDrag> instance;

    Ref<editor::Editor> editor; ///< The digits' pictures, and templates: 0 a digit, 1 a slot and 4 the drop effect.
    Ref<Node> PhepTinh;         ///< The calculation: five rows, of which the last is `parentTong`.
    Ref<Node> parentSoHang1;
    Ref<Node> parentSoHang2;
    Ref<Node> parentTong;
    Ref<Node> parentItemDrag; ///< The ten tiles, from 0 to 9.
    Ref<Node> parentItemF;    ///< The badges that show where the tiles lie. Child 0 of each grows in and bobs.
    Ref<Node> checkPoint;     ///< Out of sight: where the rows wait, and where the cover's title goes.
    Ref<Node> SplashScene;    ///< The cover. Child 0 has an animator; 1 is the title and 4 the start button.
    Ref<Node> Character;      ///< The mascot's stage, with two children. It walks to the first.
    Ref<Node> pointCharacter_SplashScene;
    Ref<Node> pointCharacter_Main;
    Ref<Node> BangKetQua; ///< The result board. Its child 0 is a label.
    Picture dauHoiSprite; ///< The question mark of an empty slot.
    Ref<Node> parentEff;

    List<Vec3> oldedPosItem; ///< The tiles' homes.
    int tong = 0;            ///< The sum.
    std::string DA;          ///< The digits placed so far, the highest place first.

private:
    void onCreate() override;
    void onStart() override;
    void onHide() override;

    Routine _onclickStartGame();
    Routine animationStartPlayGame();
    void dealBadges();
    Node& create(int templateNumber, Node& parent) const;

    Ref<Node> startEff;
    List<Vec3> oldedPos; ///< Where the rows belong.
    List<Ref<Node>> _listParentItemF;
    std::string arrTong; ///< The digits of the sum.
    int checkSttDA = 0;  ///< How many digits have been placed.
    bool opened_ = false;
};

} // namespace lessons::com::zqk::mathG3::G3U01
