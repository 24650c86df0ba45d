/*
 * Asks for numbers that the child builds from digit cards. PlayGame reads the number and resets
 * the per-turn state; CheckOnItemGame then sends a tap to the judge for a single digit, the tens
 * or the units, with _countCard telling which digit is due. A right card flies to its slot, and
 * the completed number sets turnDecided_, is celebrated and leads to the next scene. A miss puts
 * _countCard back where needed and goes through helpAfter, which may show the pointer. Delayed
 * steps overlap with open input, so they must check that their turn is still the present one.
 */
#include "lessons/starters1/Starters01_13/Starters01_13.h"

#include "core/feedback/motions.h"
#include "core/relays/ItemClick.h"
#include "effects/boards/scene/StandFinishTVFlyers01_07.h"

namespace lessons::starters0113 {

namespace {
constexpr Vec3 kTapPointerOffset{20, 35, 0};
constexpr Vec3 kHelpOffset{-40, 35, 0};
constexpr Vec3 kSecondDigitHelpOffset{-30, 35, 0};
constexpr float kPraiseSeconds = 0.5F;
constexpr float kFirstDigitCalmSeconds = 3;
constexpr int kCardClip = 7;
constexpr int kHelpClip = 8;
constexpr int kTen = 10;
constexpr const char* kTryAgain = "TryAgain";

// Card ids are strings, so a digit taken out of a number is turned into a string of one character
// before it is compared.
std::string digitText(char digit) {
    return {digit};
}
} // namespace

ENGINE_COMPONENT(Starters01_13, "Starters01_13");

Starters01_13::Starters01_13()
    : BoardLesson({.effects = effectsWithDropAt(6),
                   .logsUnknownNames = true,
                   .beforeFinish = {config::CHANGE},
                   .playsFinishSound = false}) {}

void Starters01_13::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("posBegin", &Starters01_13::posBegin);
}

void Starters01_13::prepare() {
    _randomContent = ShuffleArray::makeNumberChoin(questionCount());
    // Must come before the first PlayGame, which sends the cards back to the places noted here.
    setNumberStatic(kNoteHome);
}

// Puts all the cards in one state. kHome and kNoteHome both play "none" but differ in what they do
// with the place: kNoteHome stores the present one in oldPos, and kHome moves the card back to it.
void Starters01_13::setNumberStatic(int istaic) {
    // Indexed by CardState, so the names must stay in the order of that enum.
    static constexpr const char* kStates[] = {"none", "smile", "sad", "clap", "none", "none"};
    for (const Ref<Image>& image : content().image) {
        Node& card = image->node();
        card.get<Animator>()->play(kStates[istaic]);
        if (istaic == kHome) {
            card.setLocalPosition(card.get<ItemClick>()->oldPos);
        } else if (istaic == kNoteHome) {
            card.get<ItemClick>()->oldPos = card.localPosition();
        }
    }
}

void Starters01_13::PlayGame() {
    sweep();
    decideTurn(true);
    const int number = _randomContent[question()];
    readSound(number);
    // Has to follow readSound, which fills _currentContent for this number.
    _checkResult.contentsOne.push_back(_currentContent);
    _checkResult.clips.push_back(wholeReading(number));
    if (popup()) {
        popup()->playReadByPopup({_currentContent, ""}, 0);
    }
    openInputAfter(TIMEPPLAY);
    // Brings back the cards that the turn before moved into the slots.
    setNumberStatic(kHome);
    _countCard = 0;
    _countFail = 0;
    turnDecided_ = false;
    itemGame(kHelpPointer).hide();
}

// Picks the list by range and the entry by offset. 7 takes entry 6 of clipOne, 14 takes entry 3 of
// clipTwo, and 47 takes entry 2 of clipThree, which is the forty; its units are left to the
// caller.
std::pair<Sound, std::string> Starters01_13::firstReading(int number) const {
    const ClipContent& voices = clips();
    const wordByClip& words = content().wordClip[0];
    if (number == kTen && !voices.clipOne.hasIndex(kTen - 1)) {
        // A scene that reads only one to nine: ten is at least shown.
        return {{}, std::to_string(kTen)};
    }
    if (number <= kTen) {
        return {voices.clipOne[number - 1], words.clipOne[number - 1]};
    }
    if (number < 20) {
        return {voices.clipTwo[number - 11], words.clipTwo[number - 11]};
    }
    return {voices.clipThree[number / 10 - 2], words.clipThree[number / 10 - 2]};
}

// 47 joins the forty with entry 6 of clipOne. 40 has no units, and 14 is below 20, so for both the
// first reading is already the whole.
Sound Starters01_13::wholeReading(int number) const {
    Sound tens = firstReading(number).first;
    if (const int units = number % 10; number >= 20 && units != 0) {
        const Sound& ones = clips().clipOne[units - 1];
        return Sound::inTurn(concat(tens.name(), " ", ones.name()), {std::move(tens), ones});
    }
    return tens;
}

// For 47 the words become those of forty, a space and those of seven, and the voice says the two
// parts as separate clips. A number without a clip is still written.
void Starters01_13::readSound(int stt) {
    auto [clip, words] = firstReading(stt);
    if (clip) {
        narrate(clip);
    }
    _currentContent = std::move(words);
    if (const int tens = stt / 10, units = stt % 10; stt >= 20 && units != 0) {
        _currentContent += " " + content().wordClip[0].clipOne[units - 1];
        // The wait depends on the tens, so that the units follow their clip: 47 uses entry 2 of
        // timeDelays, in the same order as clipThree.
        after(content().timeDelays[tens - 2], [this, units] { narrate(clips().clipOne[units - 1]); });
    }
}

// The search runs on after a match, so a later card replaces an earlier one. If no card has the
// id, the reference comes back empty.
Ref<Node> Starters01_13::findbyId(const std::string& idX, const List<Ref<Image>>& images) {
    Ref<Node> found;
    for (const Ref<Image>& image : images) {
        if (image->get<ItemClick>()->id == idX) {
            found = image->node();
        }
    }
    return found;
}

void Starters01_13::CheckOnItemGame(Node& item) {
    Node& pointer = itemGame(kTapPointer);
    pointer.setLocalPosition(item.localPosition() + kTapPointerOffset);
    pointer.show();
    itemGame(kHelpPointer).hide();
    ++_countCard;
    if (item.name() != "Number") {
        logDebug("none");
        return;
    }
    // The input stays open during the feedback: once the number is complete, the turn is decided.
    if (turnDecided_) {
        return;
    }
    // The tens come first in the text: 47 gives '4' for the first card and '7' for the second.
    const std::string digits = std::to_string(_randomContent[question()]);
    if (digits.size() == 1) {
        judgeOneDigit(item, digits);
    } else if (_countCard == 1) {
        judgeFirstDigit(item, digits[0]);
    } else if (_countCard == 2) {
        judgeSecondDigit(item, digits[1]);
    }
}

void Starters01_13::judgeOneDigit(Node& card, const std::string& digit) {
    if (card.get<ItemClick>()->id == digit) {
        turnDecided_ = true;
        putInSlot(card, kFirstSlot);
        praise();
        // The card needs config::MOVE to reach its slot; the further delay keeps the celebration
        // from starting during the flight.
        after(config::MOVE + config::Delay, [this, answer = Ref<Node>(card)] { celebrate({answer}); });
        return;
    }
    popup()->NoPlayEvent();
    playFresh(card, "sad");
    // Counted before helpAfter, which captures the count: with the miss that makes it FAILMAX + 1
    // the pointer comes for the first time.
    ++_countFail;
    // Zero seconds brings the help at once and leaves the card sad, because helpAfter calms a card
    // only after a wait.
    helpAfter(0, card, digit[0], kHelpOffset);
}

void Starters01_13::judgeFirstDigit(Node& card, char digit) {
    if (card.get<ItemClick>()->id == digitText(digit)) {
        _rectran[0] = card;
        _idGameCheck += card.get<ItemClick>()->id;
        putInSlot(card, kFirstSlot);
        praise();
        return;
    }
    popup()->NoPlayEvent();
    // The next tap raises the count to 1 again and is judged as the tens once more.
    _countCard = 0;
    ++_countFail;
    playFresh(card, "sad");
    helpAfter(kFirstDigitCalmSeconds, card, digit, kHelpOffset);
}

void Starters01_13::judgeSecondDigit(Node& card, char digit) {
    if (card.get<ItemClick>()->id == digitText(digit)) {
        turnDecided_ = true;
        _idGameCheck += card.get<ItemClick>()->id;
        putInSlot(card, kSecondSlot);
        praise();
        _rectran[1] = card;
        // The list is read when the callback runs; by then it holds the tens card from
        // judgeFirstDigit and this one.
        after(config::CHANGE, [this] { celebrate(_rectran); });
        return;
    }
    ++_countFail;
    soundEffect("no");
    // Back to one card placed, so that the next tap counts as the second and is compared with the
    // units again.
    _countCard = 1;
    playFresh(card, "sad");
    popup()->NoPlayEvent();
    helpAfter(config::CHANGE * 0.5F, card, digit, kSecondDigitHelpOffset);
}

void Starters01_13::putInSlot(Node& card, int slot) {
    moveOnto(card, itemGame(slot), config::MOVE).ease(Ease::InElastic);
    playEffect(kCardClip);
}

void Starters01_13::praise() {
    after(kPraiseSeconds, [this] {
        soundEffect("yes");
        popup()->YesPlayEvent();
    });
}

// The card is calmed even when the pointer is no longer wanted, since that step stands before the
// checks. A retry that completes the number during the wait thus keeps the pointer away, yet the
// wrong card does not stay sad.
void Starters01_13::helpAfter(float seconds, Ref<Node> card, char digit, Vec3 offset) {
    // The misses and the question as they are now: the pointer is for this miss, even if the turn has moved on.
    const auto help = [this, card, digit, offset, calms = seconds > 0, asked = question(), misses = _countFail] {
        if (calms) {
            playFresh(*card, "none");
        }
        // The question is compared as well as turnDecided_, because PlayGame clears that flag for
        // the next number and a late callback would otherwise point in the wrong turn.
        if (asked != question() || turnDecided_ || misses <= FAILMAX) {
            return;
        }
        Node& pointer = itemGame(kHelpPointer);
        pointer.setLocalPosition(findbyId(digitText(digit), content().image)->localPosition() + offset);
        pointer.show();
        playEffect(kHelpClip);
    };
    if (seconds > 0) {
        after(seconds, help);
    } else {
        help();
    }
}

// All cards clap first and the answers are then switched to a smile; in the other order the clap
// would replace the smile.
void Starters01_13::celebrate(List<Ref<Node>> answers) {
    setNumberStatic(kClap);
    for (const Ref<Node>& card : answers) {
        playFresh(*card, "smile");
    }
    after(config::CHANGE * 0.5F, [this] { changeScene(); });
}

void Starters01_13::playFresh(Node& card, std::string_view state) {
    card.get<Animator>()->restart(state);
}

void Starters01_13::showResults(const List<int>& ListEnds) {
    if (const auto board = boardPage().get<StandFinishTVFlyers01_07>()) {
        // The board goes by step, and takes step k for the k-th question of the content.
        board->PlayEnd(ListEnds, notedByQuestion(), dataEditor);
    } else {
        captionOrReport(_countFail > 0, kTryAgain, kOwnReplayButton);
    }
}

} // namespace lessons::starters0113
