/*
 * Plays a tapped soldier's turn as a chain of timed steps: march up, aim, fire, verdict, march
 * home. Each step starts the next through a tween or a timer, and the input is closed at the tap.
 * The verdict compares the soldier's caption with the question's word and sets the mood of the
 * whole row. Homes are kept in each soldier's ItemClick, noted once in prepare and used by every
 * later return.
 */
#include "lessons/movers2flyers1/Movers02_16/Movers02_16.h"

#include "core/relays/ItemClick.h"
#include "effects/boards/scene/collectionBoards.h"

namespace lessons::movers02_16 {

namespace {
constexpr const char* kSoldier = "Soldier";
constexpr float kMarchSeconds = config::CHANGE;
constexpr float kAimSeconds = 0.7F;
constexpr float kShotSeconds = 0.3F;
constexpr float kCheerSeconds = 3;     ///< From the verdict to the praise.
constexpr float kLingerSeconds = 2.5F; ///< From the verdict to the march home.
constexpr float kReadDelay = 1.2F;
const Vec3 kFiringOffset{-30, 30, 0};
// In the effect bank.
constexpr int kFireClip = 10;
constexpr int kShotClip = 11;
} // namespace

ENGINE_COMPONENT(Movers02_16, "Movers02_16");

Movers02_16::Movers02_16()
    : BoardLesson({.effects = {{"effect", 0}, {"yes", 1}, {"no", 2}, {"gun", 3}, {"drop", 4}, {"gameover", 5}},
                   .startShowsSweep = false,
                   .boardOnLastPage = false}) {}

void Movers02_16::describe(Schema& schema) {
    BoardLesson::describe(schema);
    needPopup(schema);
}

// The state is used as an index without a check, so it must be 0 to 3. State 0 has to come before
// any 1, which reads the home that 0 stores. States 2 and 3 leave positions alone, so a soldier at
// the firing place stays there.
void Movers02_16::setSoldierState(int state) {
    static constexpr const char* kStates[] = {"normal", "normal", "sad", "win"};
    for (const Ref<Image>& each : soldiers()) {
        Node& soldier = each->node();
        Animator& animator = *soldier.get<Animator>();
        animator.reset();
        if (state == 0) {
            soldier.get<ItemClick>()->oldPos = soldier.localPosition();
        } else if (state == 1) {
            soldier.setLocalPosition(soldier.get<ItemClick>()->oldPos);
        }
        animator.play(kStates[state]);
    }
}

void Movers02_16::prepare() {
    setSoldierState(0);
    itemGame(kShot).hide();
}

void Movers02_16::PlayGame() {
    const int asked = question();
    sweep();
    popup()->playReadByPopup({content().contents[asked], ""}, 0);
    sounds()->SoundRead(SoundSources::kReading, clips().clipOne[asked], kReadDelay);
    setSoldierState(1);
    animatorOf(kShot).reset();
    // In this class only prepare hides the shot, so its animator is rewound and switched off here,
    // which holds it still until the next one is fired.
    animatorOf(kShot).setEnabled(false);
    animatorOf(kTarget).restart("none");
    animatorOf(kFigure).reset();
    openInputAfter(TIMEPPLAY);
}

void Movers02_16::CheckOnItemGame(Node& item) {
    if (item.name() != kSoldier) {
        logDebug("not a soldier: ", item.name());
        return;
    }
    // A refused claim ends the tap before any soldier moves.
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    const Ref<Node> soldier(item);
    item.get<Animator>()->restart("startup");
    // With the firing place at (100, 0, 0) the soldier stops at (70, 30, 0). The question is
    // captured at the tap, so the verdict belongs to the one that was answered.
    tween::moveLocal(soldier, itemGame(kFiringPlace).localPosition() + kFiringOffset, kMarchSeconds)
        .then(this, [this, soldier, asked = question()] { arrive(soldier, asked); });
}

void Movers02_16::arrive(Ref<Node> soldier, int asked) {
    animatorOf(kFigure).restart("none");
    soldier->get<Animator>()->restart("gun");
    playEffect(kFireClip);
    // From the tap to the verdict it takes kMarchSeconds, then 0.7 and 0.3 seconds: one second
    // more than the march.
    after(kAimSeconds, [this, soldier, asked] { fire(soldier, asked); });
}

void Movers02_16::fire(Ref<Node> soldier, int asked) {
    soldier->get<Animator>()->reset();
    itemGame(kShot).show();
    sounds()->playbegin(SoundSources::kReading, clips().clipEffect[kShotClip]);
    animatorOf(kShot).setEnabled(true);
    after(kShotSeconds, [this, soldier, asked] { judge(soldier, asked); });
}

void Movers02_16::judge(Ref<Node> soldier, int asked) {
    Animator& animator = *soldier->get<Animator>();
    animator.play("gunDone");
    // The match is exact, so capitals and spaces in the caption count.
    if (captionOf(*soldier).text() == content().btnWords[asked]) {
        setSoldierState(3);
        animator.reset();
        animatorOf(kTarget).restart("Fire");
        animator.play("win");
        animatorOf(kFigure).restart("smile");
        after(kCheerSeconds, [this] {
            soundEffect("yes");
            popup()->YesPlayEvent();
            decideTurn(true);
            after(config::CHANGE, [this] { changeScene(); });
        });
    } else {
        // The whole row comes first, since it includes the soldier that fired; the other way
        // round, "sad" would replace its "Fail".
        setSoldierState(2);
        animator.restart("Fail");
        soundEffect("no");
        animatorOf(kFigure).restart("sad");
        popup()->NoPlayEvent();
        animatorOf(kShot).setEnabled(true);
        ++_countFail; // Over the whole run: once the limit is reached, every miss ends its question.
        // With a FAILMAX of 3, the first two misses of the run open the input again, while the
        // third and each later one end their question.
        if (_countFail < FAILMAX) {
            openInputAfter(TIMEDELAY);
        } else {
            decideTurn(false);
            after(config::CHANGE, [this] { changeScene(); });
        }
    }
    // Runs after either verdict. After a right word the march starts half a second before the
    // praise and lasts CHANGE, so the soldier is home half a second before the scene changes.
    after(kLingerSeconds, [this, soldier] { marchHome(soldier); });
}

void Movers02_16::marchHome(Ref<Node> soldier) {
    soldier->get<Animator>()->restart("down");
    tween::moveLocal(soldier, soldier->get<ItemClick>()->oldPos, kMarchSeconds).then(this, [this, soldier] {
        soldier->get<Animator>()->restart("normal");
        // Clears the cheering or sad look of the whole row and sets each soldier exactly on its
        // home.
        setSoldierState(1);
    });
}

void Movers02_16::showResults(const List<int>& ListEnds) {
    handTo<StandFinishTVStarters01_17>(ListEnds);
}

} // namespace lessons::movers02_16
