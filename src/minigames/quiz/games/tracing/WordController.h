#pragma once

#include "core/Prelude.h"
#include "engine/paint/PaintSurface.h"
#include "engine/paint/ScratchCard.h"

namespace lessons {

class ItemGuideVietChu;

/// A letter or word to trace, stroke by stroke, along guide points and sliding arrows. A stroke that is let go of too
/// soon is undone. The finished letter is cheered and gives way to a card, from which the child scratches a picture.
class WordController final : public Component {
public:
    /// One stroke.
    struct Pos {
        static void describe(Schema& schema) { schema.required("ListPos", &Pos::ListPos); }

        List<Vec3> ListPos; ///< Its guide points, as local positions. Arrows need more than 80 between two of them.
    };

    static void describe(Schema& schema);

    void FillImgItemGuide(const Picture& picture);
    /// The picture keeps its own size, and `CardMask` is scaled so that it fills `Scratch`.
    void SetScratchSurface(const Picture& picture);

    /// The finger has come down on the stroke's first point.
    void OnDownChar();
    void HitPointGameVietChu(ItemGuideVietChu& item);
    /// The finger began on the first point and is still down, so the points that it enters count.
    bool isTracing() const { return isFistItem; }

    /// Marks every guide point on the letter, while one is being laid out.
    void PreviewItemGuide();

    List<Pos> ListLines; ///< In the order they are traced.
    Ref<Image> WordMask; ///< The letter.
    Color ColorDone;
    Ref<PaintSurface> WordPaint;
    Ref<Node> Scratch;   ///< Holds the card.
    Ref<Image> CardMask; ///< Behind the picture. It holds `Card` and `Cover`.
    Ref<Image> Card;
    Ref<ScratchCard> Cover;
    Ref<Node> EffDoneScartch;

    Sound AudioGuide;
    Sound CharAudio;
    Sound ScratchAudio;

private:
    void onCreate() override { InitItemGuide(); }
    void onStart() override;
    void onFrame() override;

    void InitItemGuide();
    void addLine(const List<Vec3>& points);
    Node& line() const { return LineParent->child(lineCurrent); }
    void ChangeLine();
    void undoLine();
    void ComepleteWord();
    Routine DoneChar();

    Routine DelayUpdateScartch();
    void judgeScratch(float progress);

    Ref<Node> LineParent;
    List<Ref<Image>> listImgItem;
    int lineCurrent = 0;
    int totalPoint = 0;
    int countPoint = 0;
    bool isDownChar = false;
    bool isFistItem = false;
    bool isDoneLine = false;
    bool isDoneChar = false;
    bool blockDoneScratch = false;
};

} // namespace lessons
