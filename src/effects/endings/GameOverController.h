#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The end panel round a caught fish: its frame, plate, title and three stars pop in one after another, and the mascot
/// jumps out from behind. The scene authors them at scale zero, with the side stars behind the middle one.
class GameOverController final : public Component {
public:
    enum class stateFish { Red, White, Yellow };

    static void describe(Schema& schema);

    void RePlayGame();

    stateFish SelectFish = stateFish::Red; ///< By number in scenes; any other counts as yellow.
    Ref<Node> FISH;                        ///< A skeleton with the animations "cado", "cagrey" and "cavang".
    List<Picture> arrTrung;                ///< Without a fish, the plate shows one of these three eggs.
    Ref<Node> Khung;                       ///< The frame.
    Ease effKhung = Ease::Default;
    float timeZoomIn_Khung = 1; ///< Seconds of the frame's pop, after which the stars begin.
    Ref<Node> textComplete;     ///< The title.
    float timeZoomIn_TextComplete = 0.65F;
    Ease effTextComplete = Ease::Default;
    Ref<Node> VongTronXoay; ///< The turning rays.
    Ref<Node> SaoGiua;      ///< The middle star.
    Ref<Node> SaoTrai;      ///< The left one.
    Ref<Node> SaoPhai;      ///< The right one.
    Ease effSao = Ease::Default;
    Ref<Node> Lulo; ///< The mascot, authored hidden.
    Ease effLulo = Ease::Default;
    Ref<Image> Dia; ///< The plate.

private:
    void onStart() override;

    void showCatch();
    void popFrame();
    void popPlate();
    void showTitleAndRays();
    void popStars();
    void jumpIn();
};

} // namespace lessons
