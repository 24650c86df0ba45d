#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The rated win board: a frame grows before a spinning ring, the prize appears, three stars fan out and the mascot
/// flies in. The prize is three fish or an egg, in the colour of the rating.
class End final : public Component {
public:
    enum Rating { kLow, kMiddle, kAllRight };

    static void describe(Schema& schema);

    List<Ref<Node>> FISH;   ///< Three skeletons with a `CallBone`. Without them the prize is an egg.
    List<Picture> arrTrung; ///< The eggs, by rating.
    Ref<Node> Khung;        ///< The frame.
    Ease effKhung = Ease::Default;
    float timeZoomIn_Khung = 1;
    Ref<Node> textComplete; ///< The caption.
    float timeZoomIn_TextComplete = 0.65F;
    Ease effTextComplete = Ease::Default;
    Ref<Node> VongTronXoay; ///< The ring.
    Ref<Node> SaoGiua;      ///< The middle star.
    Ref<Node> SaoTrai;      ///< The left star.
    Ref<Node> SaoPhai;      ///< The right star.
    Ease effSao = Ease::Default;
    Ref<Node> Lulo; ///< The mascot, authored hidden.
    Ease effLulo = Ease::Default;
    Ref<Node> Dia;  ///< The plate that holds the prize.
    int Win = kLow; ///< Set before the board is first shown.

private:
    void onCreate() override;
    void onStart() override;

    void showPrize();
    void growFrame();
    void growStars();

    List<std::string> _fishtype{"cado", "cagrey", "cavang"};
};

} // namespace lessons
