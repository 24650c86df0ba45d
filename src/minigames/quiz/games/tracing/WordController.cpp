/*
 * Runs one tracing exercise, from the first stroke to the scratched card. On creation it builds a
 * child of `LineParent` for each stroke and shows one at a time. `OnDownChar` and the
 * `ListItemEnter` event feed the flags and the point count, and `onFrame` judges them when the
 * finger lifts: next stroke, undo, or finished letter. From there a chain of tweens and routines
 * recolours the letter, swaps it for the card and ends in `judgeScratch`, which asks the game for
 * its next wave.
 */
#include "minigames/quiz/games/tracing/WordController.h"

#include "minigames/quiz/Utility.h"
#include "minigames/quiz/games/tracing/GameVietChu.h"
#include "minigames/quiz/games/tracing/ItemGuideVietChu.h"

#include <cmath>

namespace lessons {
namespace {

constexpr std::string_view kArrowTemplate = "GameVietChu/MuiTen";
constexpr std::string_view kPointTemplate = "GameVietChu/ItemGuide";
constexpr std::string_view kMarkerTemplate = "GameVietChu/ItemPreview";

constexpr float kArrowClearance = 40;
constexpr float kArrowSeconds = 1.5F;
constexpr float kLetterPulse = 1.18F;
constexpr float kLetterPulseSeconds = 0.5F;
constexpr float kPageTurnSeconds = 0.4F;
constexpr float kUncoveredShare = 0.8F;
constexpr float kCardPulse = 1.2F;
constexpr float kCardPulseSeconds = 0.35F;

Node& place(std::string_view templatePath, Node& parent, Vec3 at) {
    Node& copy = packaged::findTemplate(templatePath).instantiate(parent);
    copy.setLocalPosition(at);
    return copy;
}

// The arrow starts and stops 40 short of the points, so between x = 0 and x = 200 it slides from
// 40 to 160, over and over. Its angle is turned into degrees: a way straight up gives 90.
void addArrow(Node& line, Vec3 from, Vec3 to) {
    const Vec3 way = normalized(to - from);
    Node& arrow = place(kArrowTemplate, line, from + way * kArrowClearance);
    arrow.setLocalRotation({0, 0, std::atan2(way.y, way.x) / kRadiansPerDegree});
    tween::moveLocal(arrow, to - way * kArrowClearance, kArrowSeconds).ease(Ease::OutQuad).forever();
}

// One repeat goes out and the other comes back, so the node ends at the scale it had. The target
// is a multiple of that scale, which keeps the fit that `SetScratchSurface` gave to `CardMask`.
Tween pulse(Node& node, float times, float secondsEachWay) {
    return tween::scale(node, node.localScale() * times, secondsEachWay).ease(Ease::OutQuad).pingPong().repeat(2);
}

} // namespace

ENGINE_COMPONENT(WordController, "WordController");

void WordController::describe(Schema& schema) {
    schema.required("ListLines", &WordController::ListLines);
    schema.required("WordMask", &WordController::WordMask);
    schema.required("ColorDone", &WordController::ColorDone);
    schema.required("WordPaint", &WordController::WordPaint);
    schema.required("Scratch", &WordController::Scratch);
    schema.required("CardMask", &WordController::CardMask);
    schema.required("Card", &WordController::Card);
    schema.required("Cover", &WordController::Cover);
    schema.required("EffDoneScartch", &WordController::EffDoneScartch);
}

// The images are gathered by `addLine`, so this has an effect only after creation. The new size
// also changes how near the finger must come to each point.
void WordController::FillImgItemGuide(const Picture& picture) {
    for (const Ref<Image>& image : listImgItem) {
        Utility::showAtOwnSize(*image, picture);
    }
}

void WordController::SetScratchSurface(const Picture& picture) {
    Utility::showAtOwnSize(*CardMask, picture);
    Utility::showAtOwnSize(*Card, picture);
    const Vec2 size = Card->node().size();
    Cover->shape = picture;
    Cover->node().setSize(size);

    // What lay beyond the edge of the screen could never be scratched.
    const Vec2 room = Scratch->rect().size();
    // The smaller ratio wins, so that neither side overflows: a 300 x 100 picture in a room of 600
    // x 400 is scaled by min(2, 4) = 2, to 600 x 200.
    CardMask->node().setLocalScale(std::min(room.x / size.x, room.y / size.y));
}

void WordController::PreviewItemGuide() {
    for (const Pos& stroke : ListLines) {
        for (const Vec3 point : stroke.ListPos) {
            place(kMarkerTemplate, WordMask->node(), point);
        }
    }
}

// `ChangeLine` comes after the strokes are built, since it looks up the current stroke and its
// first point. There must be at least one stroke, and each needs a point.
void WordController::InitItemGuide() {
    LineParent = Node::create("Lines", node());
    for (const Pos& stroke : ListLines) {
        addLine(stroke.ListPos);
    }
    EffDoneScartch->hide();
    ChangeLine();
    Scratch->hide();
    blockDoneScratch = false;
    WordPaint->followsFinger = false;
}

// Children alternate as point, arrow, point, so n points make 2n - 1 children. The first point
// must stay child 0: `ItemGuideVietChu` knows itself as the first by that index, and `ChangeLine`
// beckons it.
void WordController::addLine(const List<Vec3>& points) {
    Node& stroke = Node::create("line", LineParent);
    for (int i = 0; i < points.count(); ++i) {
        if (i > 0) {
            addArrow(stroke, points[i - 1], points[i]);
        }
        ItemGuideVietChu& item = *place(kPointTemplate, stroke, points[i]).get<ItemGuideVietChu>();
        item.localPosStart = points[i].xy();
        listImgItem.push_back(item.img);
    }
}

void WordController::onStart() {
    GameEvent::ListItemEnter.connect(this,
                                     [this](Ref<Node> point) { HitPointGameVietChu(*point->get<ItemGuideVietChu>()); });
    SoundController::I->PlaySound(AudioGuide);
}

void WordController::ChangeLine() {
    countPoint = 0;
    isFistItem = isDoneLine = false;
    for (int i = 0; i < LineParent->childCount(); ++i) {
        LineParent->child(i).setShown(i == lineCurrent);
    }
    line().child(0).get<ItemGuideVietChu>()->beckon();
    // Counts the points without the arrows: 3 points make 5 children, and 5 / 2 + 1 = 3.
    totalPoint = line().childCount() / 2 + 1;
}

void WordController::OnDownChar() {
    isDownChar = isFistItem = true;
    WordPaint->followsFinger = true;
}

// Hopping away ends the point's touches, so it isn't counted twice. The stroke is only marked as
// done here; the next release acts on it.
void WordController::HitPointGameVietChu(ItemGuideVietChu& item) {
    item.hopAway();
    isDoneLine = ++countPoint >= totalPoint;
}

void WordController::onFrame() {
    if (isDoneChar || !input::wasPointerReleased()) {
        return;
    }
    WordPaint->followsFinger = isFistItem = false;
    // Read and cleared in one step, so that a later release that didn't begin on the first point
    // can't undo the stroke.
    const bool beganOnFirstPoint = std::exchange(isDownChar, false);
    if (std::exchange(isDoneLine, false)) {
        // With 3 strokes, the third success raises the index from 2 to 3 and completes the word.
        if (++lineCurrent < ListLines.count()) {
            ChangeLine();
        } else {
            ComepleteWord();
        }
    } else if (beganOnFirstPoint) {
        undoLine();
    }
}

// Puts the points back and takes the count to 0 along with the paint, so the stroke must be traced
// again from its first point.
void WordController::undoLine() {
    for (const Ref<ItemGuideVietChu>& item : line().findAllBelow<ItemGuideVietChu>()) {
        item->ResetItem();
    }
    WordPaint->undo();
    countPoint = 0;
}

void WordController::ComepleteWord() {
    // The index has already moved past the last stroke, so `line()` can't be used here.
    LineParent->child(lineCurrent - 1).hide();
    WordPaint->reset();
    WordPaint->node().hide();
    WordMask->color = ColorDone;
    pulse(WordMask->node(), kLetterPulse, kLetterPulseSeconds).then(this, [this] { run(DoneChar()); });
}

Routine WordController::DoneChar() {
    // From here on `onFrame` ignores releases, so scratching the card can't touch the strokes.
    isDoneChar = true;
    GameEvent::ShowEffectDoneChar.emit(true);
    SoundController::I->PlaySound(CharAudio);
    co_await waitSeconds(CharAudio.seconds());

    // The letter is swapped for the card only 0.4 seconds after the popup is pushed.
    CanvasManager::Push(GlobalInfo::TransitionPopup);
    co_await waitSeconds(kPageTurnSeconds);

    GameEvent::ShowEffectDoneChar.emit(false);
    WordMask->node().hide();
    Scratch->show();
    co_await DelayUpdateScartch();
}

Routine WordController::DelayUpdateScartch() {
    // `Scratch` has only just been shown, and the cover is set up once it reports itself live.
    co_await waitUntil([this] { return Cover->isLive(); });
    GameEvent::PlaySoundWhatIsThis.emit();
    Cover->mode = ScratchCard::Mode::Erase;
    Cover->cover();
    Cover->isCompleted = false;
    Cover->reportProgress();
    Cover->progressed.connect(this, [this](float progress) { judgeScratch(progress); });
}

void WordController::judgeScratch(float progress) {
    // The order of the tests matters: at 0.79 it returns without setting the latch, and the first
    // report of 0.8 or more sets it, so the ending runs once.
    if (progress < kUncoveredShare || std::exchange(blockDoneScratch, true)) {
        return;
    }
    logDebug("Done Scratch");
    GameEvent::DoneScratch.emit();
    pulse(CardMask->node(), kCardPulse, kCardPulseSeconds);
    EffDoneScartch->show();
    Cover->uncover();
    SoundController::I->PlaySound(ScratchAudio);
    after(ScratchAudio.seconds(), [this] { node().findAbove<GameVietChu>()->NextWave(); });
}

} // namespace lessons
