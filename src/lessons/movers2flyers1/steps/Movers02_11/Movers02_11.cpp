/*
 * Extends the word tap lesson with sentences that have their own sound and label, and with a
 * three-button mode switched on by `isChoin`. `sayChoin` is shared by the question, through
 * `catAsks`, and by the review. The mode acts at two points: `threeFor` narrows the buttons on
 * offer, and `openEndPage` changes the scene for the review. The scene fields are optional, so the
 * code copes with a missing label, popup or list.
 */
#include "lessons/movers2flyers1/steps/Movers02_11/Movers02_11.h"

#include "core/ShuffleArray.h"

namespace lessons::movers0211 {

namespace {

// Sentence `i` of `choin` plays effect 4 + `i`: the first plays 4, the second 5.
constexpr int kFirstChoinSound = 4;
constexpr float kMissSeconds = config::CHANGE / 2;
// With the sentence starting 2 s into `showEnd`, this leaves it 5 s before the next question of
// the review.
constexpr float kRecapInterval = 7;
constexpr float kReviewReadsAfter = 2;
constexpr ButtonDeal kDeal{.seconds = 0.5F, .ease = Ease::OutQuad};

} // namespace

ENGINE_COMPONENT(Movers02_11, "Movers02_11");

Movers02_11::Movers02_11()
    : WordTapLesson(
          {.firstStep = 4, .retry = kMissSeconds, .reveal = kMissSeconds, .ownButtons = "Movers02_11"},
          {.deal = kDeal,
           .threeDeal = kDeal,
           .found = {.delay = 0, .seconds = 0.5F, .lingers = 2},
           .revealed = {.seconds = 0.6F, .lingers = ButtonFlight::kStays},
           .hasOneEnding = true,
           .endsOnPlayPage = true},
          {.popupWaits = config::CHANGE, .popupGrows = config::MOVE, .readsRightTap = true, .catTalks = 3.5F}) {}

void Movers02_11::describe(Schema& schema) {
    WordTapLesson::describe(schema);
    schema.optional("txtLeft", &Movers02_11::txtLeft);
    schema.optional("popUpEndLeft", &Movers02_11::popUpEndLeft);
    schema.optional("choin", &Movers02_11::choin);
    schema.optional("sheAndhe", &Movers02_11::sheAndhe);
    schema.optional("isChoin", &Movers02_11::isChoin);
    schema.optional("sceneEnd", &Movers02_11::sceneEnd);
}

void Movers02_11::callSettings() {
    WordTapLesson::callSettings();
    // Each button takes its word as its name, by index, so both lists need at least `ITEMMAX`
    // entries.
    for (int i = 0; i < ITEMMAX; ++i) {
        btnWords[i]->setName(words[i]);
    }
}

// Sentences are matched by their exact text, so `choin` must repeat the entry of `content` letter
// for letter. The shorter of the two lists sets the bound, and with either one empty nothing
// happens. Without a match the label keeps its present text.
void Movers02_11::sayChoin(int question) {
    for (int i = 0; i < std::min(choin.count(), sheAndhe.count()); ++i) {
        if (content[question] == choin[i]) {
            _soundManager->SoundEffect(kFirstChoinSound + i);
            if (txtLeft) {
                txtLeft->setText(sheAndhe[i]);
            }
        }
    }
}

// An empty list stands for the normal mode, in which no choice of three is made.
List<Ref<Node>> Movers02_11::threeFor(int question) const {
    return isChoin ? ShuffleArray::FindThreeItem(btnWords[question], btnWords) : List<Ref<Node>>{};
}

void Movers02_11::openEndPage() {
    WordTapLesson::openEndPage();
    if (!isChoin) {
        return;
    }
    // The child is picked by position, so the order of nodes under the play page matters.
    scenesGames[kPlayPage]->child(1).hide();
    if (const auto talking = cat()) {
        // From here on the cat draws on the review's pictures, which is why this comes before
        // `showEnd` asks for one.
        talking->actions = sceneEnd;
    }
}

// A chosen sentence's effect sounds at once and the full sentence only after `kReviewReadsAfter`,
// which keeps the two apart. The main popup is filled at scale 0 and grows as the reading starts.
void Movers02_11::showEnd(int question) {
    mainPopup->setLocalScale(0);
    if (popUpEndLeft) {
        popUpEndLeft->setLocalScale(0);
        tween::scale(popUpEndLeft, 1, config::MOVE).ease(Ease::OutBack);
    }
    fillSlot(question);
    textPopUp->setText(content[question]);
    sayChoin(question);
    showCatPicture(question);
    after(kReviewReadsAfter, [this, question] {
        _soundManager->SoundContentEnd(question);
        growPopup(0, config::MOVE);
    });
}

StepEnding Movers02_11::ending(bool isAllRight) const {
    StepEnding end = WordTapLesson::ending(isAllRight);
    end.review.interval = kRecapInterval;
    return end;
}

} // namespace lessons::movers0211
