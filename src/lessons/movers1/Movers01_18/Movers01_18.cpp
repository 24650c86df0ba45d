/*
 * Runs a picture quiz turn by turn. PlayGame puts the pictures back, presents the question in
 * timed steps and opens the input. A pick closes the input and is carried off by picker or claw,
 * through a chain in which each step starts the next, and ends in rightPick or wrongPick. The
 * first leaves the turn, the second opens the input again, so a chain that broke off would leave
 * the child with no way on.
 */
#include "lessons/movers1/Movers01_18/Movers01_18.h"

#include "core/ShuffleArray.h"
#include "core/relays/ItemClick.h"
#include "effects/boards/scene/StandFinishTVMovers01_18.h"
#include "effects/claw/LineCanvas.h"
#include "effects/drag/markers.h"
#include "engine/animation/Animator.h"

namespace lessons::movers01_18 {

namespace {
constexpr float kVoiceDelay = 0.3F;
constexpr float kSentenceAfter = 3;
constexpr float kLeg = config::Delay; ///< Each leg of a carry, and the claw's move over the picture.
// The two openings of `clipThree`.
constexpr int kBoyOpening = 0;
constexpr int kGirlOpening = 1;
constexpr const char* kPicture = "checkPos";

// Enables the animator first, so the state also plays on a figure whose animator was off. A node
// without an animator is left alone.
void restart(Node& node, std::string_view state) {
    if (const auto animator = node.get<Animator>()) {
        animator->setEnabled(true);
        animator->restart(state);
    }
}
} // namespace

ENGINE_COMPONENT(Movers01_18, "Movers01_18");

// The sweep first shows with the first question, and the board stands on the end page.
Movers01_18::Movers01_18()
    : BoardLesson({.startShowsSweep = false,
                   .beforeNextQuestion = {config::MOVE},
                   .beforeFinish = {config::MOVE},
                   .boardOnLastPage = false}) {}

void Movers01_18::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("isClaw", &Movers01_18::isClaw);
}

// Keeps each picture's starting place. Both carries move the pictures away, and PlayGame relies on
// these places to put them back.
void Movers01_18::prepare() {
    for (const auto& picture : content().image) {
        picture->get<ItemClick>()->oldPos = picture->node().localPosition();
    }
}

void Movers01_18::PlayGame() {
    sweep();
    for (const Ref<Node>& scene : content().scenes) {
        scene->hide();
    }
    // Brings back every picture, including those that earlier picks carried off and hid.
    for (const auto& picture : content().image) {
        picture->node().setLocalPosition(picture->get<ItemClick>()->oldPos);
        picture->node().show();
    }
    popup()->playReadByPopup({"", ""}, 1);
    restart(itemGame(kAsker), "speak");

    const int asked = question();
    popup()->playReadByPopup({dataEditor->choinWordClip(0)[asked], ""}, 0);
    // This one flag picks the figure, the opening and the list of sentences, so the three always
    // agree.
    const bool isBoy = content().image[asked]->get<Pro>()->Male;
    itemGame(kBoy).setShown(isBoy);
    itemGame(kGirl).setShown(!isBoy);
    sounds()->SoundRead(SoundSources::kReading, clips().clipThree[isBoy ? kBoyOpening : kGirlOpening], kVoiceDelay);
    // The opening gives way to the sentence after three seconds. clipThree has one opening for
    // boys and one for girls, while the sentence lists go by question: question 4 about a girl
    // plays clipThree[1] and then clipTwo[4].
    after(kSentenceAfter, [this, asked, isBoy] {
        popup()->playReadByPopup({"", content().contentAnswer[asked]}, 1);
        const List<Sound>& sentences = isBoy ? clips().clipOne : clips().clipTwo;
        sounds()->SoundRead(SoundSources::kReading, sentences[asked], kVoiceDelay);
    });
    openInputAfter(TIMEPPLAY);
    after(TIMEPPLAY, [this] { restart(itemGame(kAsker), "none"); });
}

// claimAnswer stands last in the condition, so a click on another item, or one while the input is
// closed, returns before anything is claimed.
void Movers01_18::CheckOnItemGame(Node& item) {
    // A pick only counts while the input is open: never a second one during a carry.
    if (item.name() != kPicture || !ZQKEvent::Gamelock || !claimAnswer()) {
        return;
    }
    closeInput();
    if (isClaw) {
        carryByClaw(item);
    } else {
        carryByPicker(item);
    }
}

bool Movers01_18::isAnswer(const Node& picture, int asked) const {
    return picture.get<ItemClick>()->id == content().contents[asked];
}

// The picker lines up with the picture in x and keeps its own height. The picture then rises to
// it, both travel to the stop, and the picture drops alone. All targets are local positions.
void Movers01_18::carryByPicker(Node& picture) {
    Node& picker = itemGame(kPicker);
    picker.setLocalPosition({picture.localPosition().x, picker.localPosition().y, 0});
    restart(picker, "move");
    // Read now and passed down the chain, so the verdict goes by the question that was open at the
    // pick.
    const int asked = question();
    after(config::MOVE, [this, &picture, &picker, asked] {
        tween::moveRect(picture, picker.localPosition(), kLeg).then(this, [this, &picture, &picker, asked] {
            const Vec3 stop = itemGame(kPickerStop).localPosition();
            // Same target and same time as the picture's tween below, so the two move as one. Only
            // the picture's tween carries the chain on.
            tween::moveRect(picker, stop, kLeg);
            tween::moveRect(picture, stop, kLeg).then(this, [this, &picture, asked] {
                tween::moveRect(picture, itemGame(kDrop).localPosition(), kLeg).then(this, [this, &picture, asked] {
                    picture.hide();
                    // The picture is hidden by now and stays so after a wrong pick, until PlayGame
                    // shows it again.
                    if (!isAnswer(picture, asked)) {
                        wrongPick(TIMEPPLAY);
                        return;
                    }
                    const std::string& id = picture.get<ItemClick>()->id;
                    // Scenes follow the order of `contents`: an id that stands second there shows
                    // scenes[1].
                    content().scenes[ShuffleArray::findIdbyContent(id, content().contents)]->show();
                    rightPick(config::CHANGE);
                });
            });
        });
    });
}

// The verdict is settled at once but shown only after the drop. The waits around Open and OnClose
// are fixed times, so they have to suit how long the line takes.
void Movers01_18::carryByClaw(Node& picture) {
    Node& claw = itemGame(kClaw);
    const bool isRight = isAnswer(picture, question());
    tween::moveRect(claw, {picture.localPosition().x, claw.localPosition().y, 0}, kLeg)
        .then(this, [this, &picture, &claw, isRight] {
            claw.get<LineCanvas>()->Open();
            after(config::CHANGE * 2, [this, &picture, &claw, isRight] {
                // Hangs the picture on a node inside the claw, found by child index, so it travels
                // along without a tween of its own. Reordering the claw's children would break
                // this.
                picture.setParent(claw.child(1).child(5), Keep::LocalPose);
                picture.setLocalPosition({});
                claw.get<LineCanvas>()->OnClose();
                after(config::CHANGE, [this, &picture, &claw, isRight] {
                    tween::moveX(claw, itemGame(kClawDrop).position().x, config::MOVE)
                        .then(this, [this, &picture, isRight] {
                            // Back under the page, or the picture would stay tied to the claw
                            // while it falls. The world position is set afterwards, because the
                            // parent has changed.
                            picture.setParent(pages()[kPlayPage]);
                            picture.setPosition(itemGame(kClawDrop).position());
                            tween::moveY(picture, itemGame(kDropHeight).position().y, config::MOVE)
                                .then(this, [this, &picture, isRight] {
                                    if (isRight) {
                                        rightPick(config::MOVE);
                                    } else {
                                        wrongPick(config::MOVE);
                                    }
                                    after(config::MOVE, [&picture] { picture.hide(); });
                                });
                        });
                });
            });
        });
}

void Movers01_18::rightPick(float wait) {
    popup()->YesPlayEvent();
    soundEffect("yes");
    decideTurn(true);
    after(wait, [this] { changeScene(); });
}

// Neither decides nor leaves the turn, so the same question stays open.
void Movers01_18::wrongPick(float wait) {
    popup()->NoPlayEvent();
    soundEffect("no");
    loseHeart();
    openInputAfter(wait);
}

void Movers01_18::showResults(const List<int>& ListEnds) {
    if (const Ref<StandFinishTVMovers01_18> board = boardPage().get<StandFinishTVMovers01_18>()) {
        board->PlayEnd(ListEnds, dataEditor);
    }
}

} // namespace lessons::movers01_18
