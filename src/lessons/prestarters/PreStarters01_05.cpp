/*
 * Presents one card at a time, enlarged, and has a marker paint it once its turn is won.
 * `PlayGame` swoops the card in and `present` hides the others; the painting then runs from
 * `paint` through `filePainted` to `closeTurn`, which calls `changeScene`. Each step starts from
 * the end of the one before and carries the card's index along as `asked`. The cards' home places
 * are kept in their `ItemClick::oldPos`, which `sceneAction` writes and restores.
 */
#include "lessons/prestarters/PreStarters01_05.h"

#include "core/relays/ItemClick.h"
#include "effects/boards/scene/collectionBoards.h"

namespace lessons {

namespace {
constexpr Vec3 kBubblePlace{-150, 120, 0};
constexpr float kPresentedScale = 1.5F;
constexpr float kStrokeReach = 150; ///< How far the marker goes to either side of the middle.
} // namespace

ENGINE_COMPONENT(PreStarters01_05, "PreStarters01_05");

// Places must be saved before the first restore, and while the cards still stand at home: a save
// made during a turn would turn the presented position into the card's home.
void PreStarters01_05::sceneAction(SceneAction stt) {
    for (const Ref<Node>& card : content().scenes) {
        // A reference, so the save below writes into the card's own `ItemClick`; every card needs
        // one.
        Vec3& place = card->get<ItemClick>()->oldPos;
        if (stt == kSavePlaces) {
            place = card->localPosition();
        } else if (stt == kHideAll) {
            card->hide();
        } else {
            card->show();
            card->setLocalScale(1);
            card->setLocalPosition(place);
        }
    }
}

void PreStarters01_05::PlayGame() {
    sweep();
    _countFail = 0;
    // The index is captured now, so the callback presents the card that flew in whatever
    // `question()` returns by then.
    swoop(picture(question()), {}).then(this, [this, asked = question()] { present(asked); });
}

void PreStarters01_05::present(int asked) {
    // Hides the asked card too, so it has to be shown again right after.
    sceneAction(kHideAll);
    picture(asked).show();
    prompt(asked, kBubblePlace);
    tween::scale(picture(asked), kPresentedScale, config::MOVE).ease(Ease::InBack);
}

void PreStarters01_05::showVerdict(int asked, bool isRight) {
    setFace(asked, isRight ? "smile" : "sad");
}

// The sad face stays for `TIMEDELAY`, and input opens only when it is gone.
void PreStarters01_05::checkFail() {
    after(TIMEDELAY, [this, asked = question()] {
        setFace(asked, "none");
        openInput();
    });
}

// Two strokes end to end: the first goes to x = -150 from `Delay` to `Delay + MOVE`, the second to
// x = 150 from there to `Delay + 2 * MOVE`. Only the second one's end files the card.
void PreStarters01_05::paint(int asked) {
    Node& marker = itemGame(kMarker);
    tween::moveRect(marker, {-kStrokeReach, 0, 0}, config::MOVE).after(config::Delay);
    tween::moveRect(marker, {kStrokeReach, 0, 0}, config::MOVE)
        .after(config::Delay + config::MOVE)
        .then(this, [this, asked] { filePainted(asked); });
}

void PreStarters01_05::filePainted(int asked) {
    Node& card = picture(asked);
    playEffect(kPaintClip);
    // Child 0 of a card is the picture to colour and child 1 the face that `setFace` plays, so
    // their order in the scene must hold.
    card.child(0).get<Image>()->color = _color[asked];
    createItem(card, *content().sceneFinishs[_count], {});
    putMarkerAway([this, asked] { closeTurn(asked); });
    swoop(card, card.get<ItemClick>()->oldPos);
    // The card shrinks from 1.5 to 1 after a wait of `config::MOVE`, while `closeTurn` hangs on
    // the marker and not on this tween.
    tween::scale(card, 1, config::MOVE).ease(Ease::InBack).after(config::MOVE);
}

void PreStarters01_05::closeTurn(int asked) {
    setFace(asked, "none");
    // Brings back the cards that `present` hid, and sets each one to its saved place at scale 1,
    // the painted card included.
    sceneAction(kRestoreAll);
    after(config::CHANGE, [this] { changeScene(); });
}

void PreStarters01_05::setFace(int index, std::string_view mood) const {
    picture(index).child(1).get<Animator>()->play(mood);
}

void PreStarters01_05::showResults(const List<int>& ListEnds) {
    // Fewer entries than checks means that some question is not in `ListEnds`; only then is the
    // replay captioned.
    if (ListEnds.count() < _checkResult.checks.count()) {
        captionReplay(true);
    }
    // A page without the board, or with it disabled, is passed over, and no replay is started
    // here.
    if (const auto board = boardPage().get<StandFinishTVMovers02_16>(); board && board->isEnabled()) {
        board->PlayEnd(ListEnds, _checkResult, dataEditor);
    }
}

} // namespace lessons
