/*
 * Gives quiz lessons their shared hearts, score, effects and endings. `setZQKEvent` builds the
 * token rows and finds the mascot, which the later methods use without a check, so it must run
 * before any answer is judged. A mistake goes through `showMistake` and `payForMistake`, which
 * takes a heart or ends the game. `gameOver` and `finishGame` both pass through `openEnding`, so
 * that only a claimed ending is shown.
 */
#include "templates/questions/HeartsLesson.h"

#include "core/BrigeTween.h"
#include "core/relays/ItemClick.h"
#include "effects/bars/BarControl.h"
#include "effects/boards/EndByChild.h"
#include "templates/questions/End.h"

namespace lessons {
namespace {
constexpr int kLeastScoreForMiddle = 3;
} // namespace

void HeartsLesson::describe(Schema& schema) {
    ItemEventLesson::describe(schema);
    schema.optional("Pos", &HeartsLesson::Pos);
    schema.optional("NumberHeart", &HeartsLesson::NumberHeart);
    schema.optional("isHeart", &HeartsLesson::isHeart);
    schema.optional("isLoad", &HeartsLesson::isLoad);
    schema.optional("isCheckPoint", &HeartsLesson::isCheckPoint);
    schema.optional("effect", &HeartsLesson::effect);
    schema.operation("callEffect", &HeartsLesson::callEffect);
}

Ref<Node> HeartsLesson::createGame(Ref<Node> parent, std::string_view name) {
    const Ref<Node> made = BrigeTween::createPrefab(parent, name);
    made->setLocalScale(1);
    made->setLocalPosition(config::PosOut);
    return made;
}

void HeartsLesson::setZQKEvent() {
    ItemEventLesson::setZQKEvent();
    clipYes = packaged::sounds("Audio/yes");
    clipNo = packaged::sounds("Audio/no");
    Bonus = createRow("Prefabs/bonus", questionCount(), 0);
    Heart = createRow("Prefabs/heart", NumberHeart, 1);
    _lulo = itemGame(kMascot).get<Lulo>();
    // The bar is optional; without it `showScore` does nothing.
    if (dataEditor->ItemGame.hasIndex(kScoreBar)) {
        _bar = dataEditor->ItemGame[kScoreBar];
    }
}

Ref<Node> HeartsLesson::createRow(std::string_view name, int length, int place) {
    const Ref<Node> row = createGame(pages()[kPlayPage], name);
    const List<Ref<Node>> selfAndTokens = row->descendants();
    for (int i = 0; i < selfAndTokens.count(); ++i) {
        // Entry 0 is the row itself, hence `<=`: a length of 3 shows the row and its first three
        // tokens.
        selfAndTokens[i]->setShown(i <= length);
    }
    if (isLoad) {
        // `place` matters only with `isLoad`, and `Pos` then needs two entries: 0 for the bonus
        // row, 1 for the hearts.
        row->setAnchoredPosition(Pos[place]);
    }
    return row;
}

void HeartsLesson::onStart() {
    ItemEventLesson::onStart();
    // After the start of a replay, which therefore plays without them.
    showSoundSwitches(false);
}

void HeartsLesson::startBegin() {
    drawOrder();
    openPlayPage();
    startMusic();
    showSoundSwitches(true);
}

void HeartsLesson::showSoundSwitches(bool shown) {
    // Scaled and not hidden, so the node that carries the sound component stays shown.
    sounds()->node().setLocalScale(shown ? 1 : 0);
}

void HeartsLesson::labelPictures() {
    const auto& pictures = content().image;
    // Stops at the shorter of the pictures and the questions; `contents` must reach as far.
    for (int i = 0; i < pictures.count() && i < questionCount(); ++i) {
        Node& picture = pictures[i]->node();
        if (const auto click = picture.get<ItemClick>()) {
            click->id = content().contents[i];
        }
        if (picture.childCount() > 0) {
            picture.child(0).get<Label>()->setText(content().contents[i]);
        }
    }
}

void HeartsLesson::CheckOnEventGame(int code) {
    if (code == LearnEvent::HELP) {
        sounds()->playbegin(kPraiseChannel, clips().clipEffect[kHelpClip]);
    } else {
        ItemEventLesson::CheckOnEventGame(code);
    }
}

void HeartsLesson::OnEventEffect(const std::string& name) {
    if (name == "yes") {
        playAnyOf(clipYes, kPraiseChannel);
    } else if (name == "no") {
        playAnyOf(clipNo, kComfortChannel);
    } else if (name == "tapOn") {
        playOnAnyChannel(clips().clipEffect[kHelpClip], 0, kLastTapChannel);
    } else {
        playNamedEffect(name);
    }
}

// "help" is the bank's clip 0 on a fixed channel; other names are looked up through `effectClip`.
void HeartsLesson::playNamedEffect(const std::string& name) {
    if (name == "help") {
        sounds()->playbegin(kPraiseChannel, clips().clipEffect[0]);
    } else {
        playOnAnyChannel(dataEditor->effectClip(name), 0, kLastTapChannel);
    }
}

void HeartsLesson::showScore() {
    if (_bar) {
        // The casts keep the fraction: 3 of 4 gives 0.75, and the bar gets 75.
        percent = static_cast<float>(score) / static_cast<float>(questionCount());
        _bar->get<BarControl>()->getPercent(percent * 100);
    }
}

void HeartsLesson::showMistake() {
    closeInput();
    soundEffect("no");
    _lulo->sad();
}

void HeartsLesson::payForMistake() {
    // With three hearts, the first two mistakes each cost one and the third ends the game without
    // passing through `lostHeart`.
    if (++_countFail < NumberHeart) {
        lostHeart();
    } else {
        gameOver();
    }
}

void HeartsLesson::lostHeart() {
    // `_countFail` has already been raised, so the first mistake hides child 0.
    Heart->child(_countFail - 1).hide();
    if (isHeart) {
        Node& number = itemGame(kHeartCounter).child(0);
        Node& flyingHeart = itemGame(kHeartCounter).child(1);
        number.get<Label>()->setText(concat(NumberHeart - _countFail));
        // The heart's place is noted before it jumps to the number, as the flight has to bring it
        // back there for the next loss.
        const Vec3 home = flyingHeart.position();
        flyingHeart.setPosition(number.position());
        BrigeTween::move(flyingHeart, home, config::MOVE);
    }
    soundEffect("drop");
}

// Returns an empty reference when the ending can't be claimed, and the callers then do nothing.
Ref<EndByChild> HeartsLesson::openEnding() {
    if (!claimEnding()) {
        return {};
    }
    openEndPage();
    showSoundSwitches(false);
    return pages()[kEndPage]->get<EndByChild>();
}

void HeartsLesson::gameOver() {
    if (const auto ending = openEnding()) {
        ending->GameOver();
    }
}

void HeartsLesson::finishGame() {
    if (const auto ending = openEnding()) {
        if (const auto board = ending->_winGame->get<End>()) {
            // Set before `win()`, because the board reads `Win` as it starts. Without a rating the
            // board keeps the value it has.
            board->Win = rating().value_or(board->Win);
        }
        ending->win();
    }
}

std::optional<int> HeartsLesson::rating() const {
    // The full score is tested first, so 2 of 2 still rates as all right. Of five questions, 3 or
    // 4 rate as middle, and 2 gives no rating.
    if (score == questionCount()) {
        return End::kAllRight;
    }
    return score >= kLeastScoreForMiddle ? std::optional<int>(End::kMiddle) : std::nullopt;
}

} // namespace lessons
