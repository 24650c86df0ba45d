/*
 * Plays nine rounds of two choices each, then an ending that reads out the countries. A round
 * takes its person from LIST_FINAL at index: playGame sets the board and the picture, showNuoc
 * offers country cards, and the right one flies to its blank before showNguoi offers nationality
 * cards. Taps and the hint both end in judge, which tells the step by currentPlay and guards it
 * with answered_ and landed_. Steps follow one another through timed calls, so state must be set
 * before the call that reads it is due. The ending builds its own tables and walks them in table
 * order.
 */
#include "grade/g4_13/G4_13.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/nodeLists.h"
#include "engine/animation/Animator.h"
#include "grade/scaffold/registration.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::g4_13 {

using namespace grade;

App App_g4_13({
    .name = "g4_13",
    .suffix = "_g4_13",
    .effects = effectKeys({S_BREAK_BALL, S_XE}),
    // After the questions, what each person says as they come: "Hi! I'm from England."
    .voices = voiceKeys(1, 9, {S_0Y, S_0N, "S_31", "S_32", "S_33", "S_34", "S_35", "S_36", "S_37", "S_38", "S_39"}),
    .voices1 = voiceKeys(11, 19),
    .voices2 = voiceKeys(21, 26),
    .relays = {"onclickLetter", "onClickHint", "onClickItem", "onClickNguoi", "onClickNuoc", "onClickNote"},
    .reportDelay = 3 * config::Delay,
});

GRADE_SCAFFOLD(App_g4_13, Sence1_g4_13);
ENGINE_COMPONENT(Sence2_g4_13, "g4_13.Sence2_g4_13");
ENGINE_COMPONENT(Sence3_g4_13, "g4_13.Sence3_g4_13");

namespace {

const List<std::string> kCountries{"England", "Spain", "Russia",    "Canada", "The United States",
                                   "China",   "Korea", "Singapore", "Vietnam"};
const List<std::string> kNationalities{"British/English", "Spanish", "Russian",     "Canadian",  "American",
                                       "Chinese",         "Korean",  "Singaporean", "Vietnamese"};
// Runs parallel to the two lists above: the 1 at index 2 makes the questions about Russia say
// "he". A new person needs an entry in all three lists, a voice in each range and a larger
// kPeople.
const List<int> kHe{0, 1, 1, 1, 1, 0, 0, 1, 0};

/// The child of a person's card that shows the flag of the country: it would give the answer away until the country
/// card has landed.
constexpr std::string_view kFlag = "Flag";

constexpr float kBoardY = -156.3F;
constexpr Vec3 kLandingShift{8.77F, 26.76F, 0}; ///< From a blank to where its card lands.

// In seconds.
constexpr float kBubbleGrowth = 0.2F;
constexpr float kItemGrowth = 0.7F;
constexpr float kEndingStarts = 2;
constexpr float kSentenceAfter = 0.3F;
constexpr float kNextItemAfter = 1;
constexpr float kButtonGrowth = 1;
constexpr float kBoardAfter = 0.5F;

std::string textOf(Ref<Node> card) {
    return labelOf(card, "Text").text();
}

} // namespace

// The voice keys share the index of the word tables, each range with its own start. Person 4, from
// the United States, has the keys made from 5 (country), 15 (nationality) and 35 (greeting).
void People::buildTables() {
    arrWord = kCountries;
    arrWordNg = kNationalities;
    arrThoai = voiceKeys(1, kPeople);
    arrThoai1 = voiceKeys(11, 10 + kPeople);
    arrHi = voiceKeys(31, 30 + kPeople);
    arrOY = kHe;
}

void Sence1_g4_13::onStart() {
    TitleController::onStart();
    popIn(btnStart->node(), config::Delay);
}

Sence2_g4_13::Sence2_g4_13() : PlayController(App_g4_13, {.right = config::CHANGE, .wrong = config::CHANGE / 2}) {}

void Sence2_g4_13::describe(Schema& schema) {
    PlayController::describe(schema);
    schema.required("mcBong", &Sence2_g4_13::mcBong);
    schema.required("mcHit", &Sence2_g4_13::mcHit);
    schema.required("mcNuoc", &Sence2_g4_13::mcNuoc);
    schema.required("mcNguoi", &Sence2_g4_13::mcNguoi);
    schema.required("arrNuoc", &Sence2_g4_13::arrNuoc);
    schema.required("arrNguoi", &Sence2_g4_13::arrNguoi);
    schema.required("arrImg", &Sence2_g4_13::arrImg);
    schema.required("arrLife", &Sence2_g4_13::arrLife);
    schema.required("btnHint", &Sence2_g4_13::btnHint);
    schema.optional("mcLife", &Sence2_g4_13::mcLife);
    schema.optional("mcHum", &Sence2_g4_13::mcHum);
    schema.optional("arrImgWeb", &Sence2_g4_13::arrImgWeb);
    schema.optional("videoPlayer", &Sence2_g4_13::videoPlayer);
    // The strings given to performAfter, such as "showBong", "showNguoi" and "playGame", are the
    // names registered here, so the two spellings must agree.
    schema.operation("playGame", &Sence2_g4_13::playGame);
    schema.operation("restarElement", &Sence2_g4_13::restarElement);
    schema.operation("setPos", &Sence2_g4_13::setPos);
    schema.operation("showNuoc", &Sence2_g4_13::showNuoc);
    schema.operation("comNuoc", &Sence2_g4_13::comNuoc);
    schema.operation("showNguoi", &Sence2_g4_13::showNguoi);
    schema.operation("comNguoi", &Sence2_g4_13::comNguoi);
    schema.operation("showBong", &Sence2_g4_13::showBong);
    schema.operation("playThoai", &Sence2_g4_13::playThoai);
    schema.operation("showGuild", &Sence2_g4_13::showGuild);
    schema.operation("showFail", &Sence2_g4_13::showFail);
    schema.operation("comBayNuoc", &Sence2_g4_13::comBayNuoc);
    schema.operation("comBayNguoi", &Sence2_g4_13::comBayNguoi);
    schema.operation("onPlayMask", &Sence2_g4_13::onPlayMask);
}

void Sence2_g4_13::onStart() {
    app().COMPLETE = true;
    missTake->get<Animator>()->play("none");
    setAllShown({mcBong, mcNuoc, mcNguoi}, false);
    buildTables();
    app().LIST_FINAL = ShuffleArray::createList(kPeople);
    list_final1 = ShuffleArray::createList(kPeople);
    list_final2 = ShuffleArray::createList(kPeople);
    // Deals the words to the cards once for the whole game. If list_final1[0] is 4, arrNuoc[4]
    // carries "England". Later code finds a card by its text, so these labels must not change
    // during play.
    for (int k = 0; k < kPeople; ++k) {
        labelOf(arrNuoc[list_final1[k]], "Text").setText(arrWord[k]);
        labelOf(arrNguoi[list_final2[k]], "Text").setText(arrWordNg[k]);
    }
    // Must come before the first restarElement, which moves every card to PosOut: the places of
    // the choices are read from where the first three cards stand now.
    setPos();
    labelOf(mcHit->findChild("i1"), "Text").setText("");
    labelOf(mcHit->findChild("i2"), "Text").setText("");
    BrigeTween::moveLocalY(mcHit, kBoardY, config::Delay).after(config::Delay).then(this, [this] { playEff(); });
    hideAll(arrImg);
    enableHint(false);
    BrigeTween::Delay(this, config::CHANGE, [this] { playGame(); });
}

void Sence2_g4_13::setPos() {
    _oldPosNuoc.clear();
    _oldPosNguoi.clear();
    for (int place = 0; place < kChoices; ++place) {
        _oldPosNuoc.push_back(arrNuoc[place]->anchoredPosition());
        _oldPosNguoi.push_back(arrNguoi[place]->anchoredPosition());
    }
}

void Sence2_g4_13::playGame() {
    const int k = person();
    const bool he = arrOY[k] == 1;
    labelOf(mcHit->findChild("i1"), "Text").setText("");
    labelOf(mcHit->findChild("i2"), "Text").setText("");
    labelOf(mcBong).setText(he ? "Where is he from?" : "Where is she from?");
    labelOf(mcHit, "txt1").setText(he ? "He is from" : "She is from");
    labelOf(mcHit, "txt2").setText(he ? "He is" : "She is");
    // Must come before showNuoc. The nationality cards' parent is still shown from the last round,
    // and offer() shows the card that landed there; with the cards already at PosOut, it does not
    // reappear on its old place.
    restarElement();
    mcNuoc->show();
    hideAll(arrImg);
    // Done while the picture is still hidden, so the flag is not seen for a moment when the person
    // appears.
    showFlag(false);
    arrImg[k]->show();
    // The person says where they are from: the one thing that tells the child the country. The question that
    // follows waits for it, as does the sentence of a card answered meanwhile.
    soundManager->playThoaiWhenIdle(arrHi[k]);
    showNuoc();
}

void Sence2_g4_13::restarElement() {
    for (const List<Ref<Node>>* cards : {&arrNuoc, &arrNguoi}) {
        for (const Ref<Node>& card : *cards) {
            card->setAnchoredPosition(config::PosOut);
        }
    }
}

// Moves three cards and leaves the others where they are, so it relies on restarElement having
// sent both sets to PosOut earlier in the round. The list must hold a card with the right word and
// at least two more.
void Sence2_g4_13::offer(const List<Ref<Node>>& cards, const List<Vec3>& places, const std::string& right) {
    answered_ = false;
    landed_ = false;
    // fillBlank hid the last card that landed. It has to be visible again, since it may be drawn
    // as a wrong choice in a later round.
    if (currentActive) {
        currentActive->node().show();
    }
    Ref<Node> rightCard;
    List<Ref<Node>> others;
    for (const Ref<Node>& card : cards) {
        if (!rightCard && textOf(card) == right) {
            rightCard = card;
        } else {
            others.push_back(card);
        }
    }
    // Two shuffles do different jobs: the first picks which two of the eight wrong cards are
    // offered, the second decides on which of the three places the right card stands.
    others = ShuffleArray::shuffleGameObject(others);
    const List<Ref<Node>> choices = ShuffleArray::shuffleGameObject({rightCard, others[0], others[1]});
    for (int place = 0; place < kChoices; ++place) {
        choices[place]->setAnchoredPosition(places[place]);
    }
}

void Sence2_g4_13::showNuoc() {
    // Set before the cards are placed, because choosingCountry() compares against it and decides
    // which taps count and which word is right.
    currentPlay = mcNuoc;
    offer(arrNuoc, _oldPosNuoc, arrWord[person()]);
    after(config::Delay, [this] {
        comNuoc();
        playEff();
    });
}

void Sence2_g4_13::comNuoc() {
    performAfter("showBong", config::MOVE);
    showGuild(); // cut at once by the sound that follows
    // The cards can be tapped during the delay before this runs. If the right one has already been
    // chosen, the hint has to stay off.
    enableHint(!answered_);
}

void Sence2_g4_13::showBong() {
    popIn(mcBong, kBubbleGrowth).then(this, [this] {
        playThoai();
        // As every step's prompt, only while the step waits for its answer: a hint after the right card would
        // answer it again.
        if (hint > 0 && !answered_) {
            enableHint(true);
        }
    });
    mcBong->show();
}

void Sence2_g4_13::playThoai() {
    // A child who answered the country while the person still spoke has heard its sentence: the question would come
    // after its own answer.
    if (!(choosingCountry() && answered_)) {
        soundManager->playThoaiWhenIdle(question());
    }
}

void Sence2_g4_13::showFlag(bool on) {
    if (const Ref<Node> flag = arrImg[person()]->findChild(kFlag)) {
        flag->setShown(on);
    }
}

void Sence2_g4_13::showNguoi() {
    // Hidden before offer() makes the landed country card visible again, so that card does not
    // flash up on its old place.
    mcNuoc->hide();
    currentPlay = mcNguoi;
    mcNguoi->show();
    offer(arrNguoi, _oldPosNguoi, arrWordNg[person()]);
    after(config::Delay, [this] {
        comNguoi();
        playEff();
    });
}

void Sence2_g4_13::comNguoi() {
    showGuild();
    enableHint(!answered_);
}

void Sence2_g4_13::onClickNuoc(Button& card) {
    if (choosingCountry()) {
        judge(card, arrWord[person()], mcHit->findChild("i1"), &Sence2_g4_13::comBayNuoc);
    }
}

void Sence2_g4_13::onClickNguoi(Button& card) {
    if (!choosingCountry()) {
        judge(card, arrWordNg[person()], mcHit->findChild("i2"), &Sence2_g4_13::comBayNguoi);
    }
}

// Handles both steps; the caller supplies the right word, the blank and what to do on landing. A
// wrong card costs a life and leaves the step open. Once the right card has landed, another tap on
// it does nothing, while a wrong card still costs a life until the next offer().
void Sence2_g4_13::judge(Button& card, const std::string& right, Ref<Node> blank, void (Sence2_g4_13::*landed)()) {
    if (answered_ && !landed_) {
        return; // the right card is on its way: nothing else counts until it lands
    }
    if (textOf(card.node()) != right) {
        showTick(false);
        showFail();
        return;
    }
    if (answered_) {
        return; // one right answer a step
    }
    answered_ = true;
    // Only the country step has a spoken question. If it is still waiting its turn, it would
    // otherwise be heard after the child has answered it.
    if (choosingCountry()) {
        soundManager->withdrawWaitingVoice(question());
    }
    currentActive = card;
    // Remembers the place before the flight changes it; fillBlank puts the card back there.
    crX = card.node().localPosition().x;
    crY = card.node().localPosition().y;
    enableHint(false);
    showTick(true);
    // The blank's position is relative to the board, so the board's height is added to get the
    // card's space. With the board at rest at -156.3, a blank at y 0 gives -156.3 + 26.76 =
    // -129.54.
    const Vec3 target = blank->localPosition() + Vec3(0, mcHit->localPosition().y, 0) + kLandingShift;
    BrigeTween::moveLocal(card.node(), target, config::Delay).then(this, [this, landed] {
        landed_ = true;
        playEff();
        (this->*landed)();
    });
}

// Searches the whole set by text, not just the three cards on offer. offer() has placed the
// matching card among them, so the hint sends off a card the child can see.
Button& Sence2_g4_13::getTrue() const {
    const bool country = choosingCountry();
    const std::string& right = country ? arrWord[person()] : arrWordNg[person()];
    for (const Ref<Node>& card : country ? arrNuoc : arrNguoi) {
        if (textOf(card) == right) {
            return *card->get<Button>();
        }
    }
    throw std::runtime_error("no card carries " + right);
}

// Goes through the same handler as a tap, so a hinted answer gets the same tick, flight, sentence
// and next step as one the child found.
void Sence2_g4_13::onClickHint() {
    --hint;
    enableHint(false);
    if (choosingCountry()) {
        onClickNuoc(getTrue());
    } else {
        onClickNguoi(getTrue());
    }
}

// Lives are taken from the end of the row: the first mistake hides arrLife[4] and leaves 4. The
// early return keeps further mistakes, made while the ending is on its way, from indexing below 0
// or asking for the ending again.
void Sence2_g4_13::showFail() {
    if (life <= 0) {
        return;
    }
    arrLife[life - 1]->hide();
    if (--life == 0) {
        decide(false);
        soundManager->withdrawWaitingVoices(); // a question still to come has nothing left to ask
        performAfter("sence3", config::CHANGE);
    }
}

// Relies on judge having set currentActive, crX and crY for this flight. The word now stands on
// the board itself, so the card can leave.
void Sence2_g4_13::fillBlank(std::string_view blank) {
    labelOf(mcHit->findChild(blank), "Text").setText(textOf(currentActive->node()));
    currentActive->node().hide();
    currentActive->node().setLocalPosition({crX, crY, 0});
}

void Sence2_g4_13::comBayNuoc() {
    fillBlank("i1");
    showFlag(true); // the country is found: its flag gives nothing away now
    soundManager->playThoaiWhenIdle(arrThoai[person()]);
    performAfter("showNguoi", config::CHANGE);
}

void Sence2_g4_13::comBayNguoi() {
    fillBlank("i2");
    soundManager->playThoai1WhenIdle(arrThoai1[person()]);
    // index counts from 0, so the ninth person has index 8 and 8 + 1 == kPeople ends the play.
    // Otherwise the next round is prepared.
    after(config::CHANGE, [this] {
        if (index + 1 == kPeople) {
            run(endOnceSaid());
        } else {
            onPlayMask();
        }
    });
}

Routine Sence2_g4_13::endOnceSaid() {
    // A child who answers at once has the last sentences still waiting behind the greeting and the question: the
    // ending would cut them off.
    co_await waitUntil([this] { return !soundManager->speaking(); });
    sence3();
}

// From here person() means the next person, although the old picture stays until playGame runs.
// Anything still to be said or shown about the last one must be done before this call.
void Sence2_g4_13::onPlayMask() {
    ++index;
    hint = 1;
    performAfter("playGame", config::MOVE);
}

Sence3_g4_13::Sence3_g4_13() : EndingController(App_g4_13) {}

void Sence3_g4_13::describe(Schema& schema) {
    EndingController::describe(schema);
    schema.required("arrItem", &Sence3_g4_13::arrItem);
    schema.required("mcGameOver", &Sence3_g4_13::mcGameOver);
    schema.required("btnTryAgain", &Sence3_g4_13::btnTryAgain);
    schema.operation("startGame", &Sence3_g4_13::startGame);
    schema.operation("comScale", &Sence3_g4_13::comScale);
    schema.operation("playThoai", &Sence3_g4_13::playThoai);
}

void Sence3_g4_13::onStart() {
    buildTables();
    for (const Ref<Node>& node : List<Ref<Node>>{btnReplay->node(), btnTryAgain->node(), mcGameOver}) {
        node->setLocalScale(0);
    }
    // After a loss the "fail" marks are left in place and grow in with their items, as children of
    // them.
    for (const Ref<Node>& item : arrItem) {
        item->setLocalScale(0);
        if (app().COMPLETE) {
            item->findChild("fail")->hide();
        }
    }
    if (app().COMPLETE) {
        soundManager->playEff(S_WIN);
    } else {
        soundManager->playEff(S_GAME_OVER);
        labelOf(mcGameOver, "Text").setText("GAME OVER");
    }
    performAfter("startGame", kEndingStarts);
}

// The sentence starts at 0.3 s and the growth ends at 0.7 s, so playThoai reads index before
// comScale raises it. A longer kSentenceAfter could speak the next item's sentence.
void Sence3_g4_13::startGame() {
    BrigeTween::scale(arrItem[index], 1, kItemGrowth).then(this, [this] { comScale(); });
    playEff();
    performAfter("playThoai", kSentenceAfter);
}

void Sence3_g4_13::playThoai() {
    soundManager->playThoai(arrThoai[index]);
}

// Each item takes 0.7 s to grow and 1 s of pause. With nine items the first starts at 2 s and the
// last at 2 + 8 * 1.7 = 15.6 s, and the buttons follow its growth at 16.3 s.
void Sence3_g4_13::comScale() {
    if (index + 1 < arrItem.count()) {
        ++index;
        performAfter("startGame", kNextItemAfter);
        return;
    }
    if (!app().COMPLETE) {
        BrigeTween::scale(btnTryAgain->node(), 1, kButtonGrowth);
        BrigeTween::scale(mcGameOver, 1, kButtonGrowth).after(kBoardAfter);
        performAfter("playEff", kBoardAfter);
    } else if (!std::exchange(replayShown_, true)) {
        BrigeTween::scale(btnReplay->node(), 1, kButtonGrowth);
        report();
    }
}

} // namespace lessons::g4_13
