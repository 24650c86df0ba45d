/*
 * Runs the test as a chain of events and delayed calls, one question at a time. `Play` opens a tap
 * phase and, in drag mode, `GoTo` leads on to `PlayDrag`; both go through `PlayCommon`, which sets
 * what may be touched. `ClockDrag` then lets answers in, `stopForAnswer` shuts them out, and the
 * verdict or `endClock` leads on, until `change` runs out of questions and calls `end`. With
 * `IsVideo`, the ends of the character's clips, heard by `VocabAction`, drive these steps; without
 * it, fixed delays do.
 */
#include "templates/tests/LevelTest.h"

#include "core/Brige.h"
#include "core/BrigeTween.h"
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "core/nodeLists.h"
#include "core/relays/ItemClick.h"
#include "effects/drag/DragCreater.h"

namespace lessons {
namespace {

/// The character's speech clips. A drag test has no clip of its own for the tap demonstration: from clip 1 on, it has a
/// tap question and a drag question for each item.
enum Clip { kHelpClip, kTapDemonstrationClip, kFirstQuestionClip };

constexpr int kVoiceChannel = SoundSources::kReading;
constexpr int kWrongChannel = 3;
constexpr int kTapOnChannels = 4;  ///< The first of two.
constexpr int kEffectChannels = 7; ///< The first of two.
constexpr int kTapOnEffect = 9;

/// For the spoken help before the drag demonstration, and for the question after it.
constexpr float kLongSpeechSeconds = config::CHANGE * config::CHANGE;

} // namespace

void LevelTest::describe(Schema& schema) {
    TestStage::describe(schema);
    schema.rank(Rank::Controller);
    schema.optional("IsRandom", &LevelTest::IsRandom);
    schema.optional("IsSub", &LevelTest::IsSub);
    schema.optional("IsDrag", &LevelTest::IsDrag);
    schema.required("bar", &LevelTest::bar);
    schema.optional("Intro", &LevelTest::Intro);
    schema.optional("IsCallIntro", &LevelTest::IsCallIntro);
    schema.optional("DELAY", &LevelTest::DELAY);
    schema.optional("IsVideo", &LevelTest::IsVideo);
    schema.optional("IsBarScale", &LevelTest::IsBarScale);
}

// Needs `editor` already set, by the scene or by a derived `onCreate` before it calls this one.
// The character is found by its place in the tree, as the first child of the first child of
// `LineTip`.
void LevelTest::onCreate() {
    // In spite of the name, true means that answers are open; `ClockDrag` sets it when a phase
    // opens.
    ZQKEvent::Gamelock = false;
    _MAXLevel = content().images.count();
    _sub = editor->sub->get<Sub>();
    editor->sub->setShown(IsSub);
    _clipYes = Model::Editor::clips("Audio/exam/yes");
    _clipNo = Model::Editor::clips("Audio/exam/no");
    _intro = editor->LineTip->child(0).child(0).get<TalkingCharacter>();
}

void LevelTest::onStart() {
    // Done before a phase can start, since `PlayCommon` and `dragSource` look for the drag sources
    // made here.
    if (IsDrag) {
        createDrag();
    }
    // Holds indices into the contents: with three items it may be 2, 0, 1, and the first question
    // is then item 2. `Play` reads the first entry at once, so a test needs at least one item.
    _randoms = ShuffleArray::choinRD(IsRandom, content().contents.count());
    listen(LearnEvent::SOUNDEFFECT, &LevelTest::OnEventEffect);
    listen(LearnEvent::EVENTITEMS, &LevelTest::CheckOnItemGame);
    listen(LearnEvent::EVENTITEMSSTEP, &LevelTest::DragOnDrop);
    listen(LearnEvent::BALLONSBOOM, &LevelTest::VocabAction);
    listen(LearnEvent::EVENTGAME, &LevelTest::LoadFinish);
    if (Intro) {
        editor->LineTip->hide();
        Intro->node().show();
    } else {
        Play();
    }
}

void LevelTest::begin() {
    if (Intro) {
        Intro->node().hide();
    }
    editor->LineTip->show();
    after(config::Delay, [this] {
        if (!IsCallIntro) {
            Play();
            return;
        }
        _intro->Speak(kHelpClip);
        _intro->StaticVideo = "help";
        onHelpStarted();
    });
}

void LevelTest::prepareReactions() {
    _intro->random();
    run(_intro->DownloadStatus());
}

// With `IsVideo`, `VocabAction` closes the character when a clip ends, so the start of the next
// one has to open it again.
void LevelTest::LoadFinish(const Payload& /*started*/) {
    _intro->Open();
}

// `StaticVideo` tells which clip has ended, so code that starts a clip with a follow-up of its own
// sets the word. Until the first phase starts, both counts are 0 and the word belongs to the
// opening.
void LevelTest::VocabAction(const Payload& /*finished*/) {
    if (!IsVideo) {
        onIntroFinished();
        return;
    }
    const std::string word = _intro->StaticVideo;
    if (_count == 0 && countDrag == 0) {
        continueOpening(word);
    } else {
        continueQuestion(word);
    }
    _intro->close();
}

// Each end starts the next step: "help" leads to the tap demonstration, "TouchHelp" to the first
// question, and another word, such as the intro's, to `begin`.
void LevelTest::continueOpening(const std::string& word) {
    if (word == "help") {
        TouchHelp();
    } else if (word == "TouchHelp") {
        Play();
    } else {
        begin();
    }
}

void LevelTest::continueQuestion(const std::string& word) {
    // `Gamelock` is already true while a phase is open, so a second "speak" does not start the
    // count again. During the drag demonstration the clock has to wait for `askFirstDrag`.
    if (word == "speak" && !ZQKEvent::Gamelock && !isDemonstrating_) {
        ClockDrag();
    } else if (word == "smile") {
        // No branch here matches "none", so a repeated report of the same clip does not move the
        // test on twice.
        _intro->StaticVideo = "none";
        after(config::Delay, [this] { isTouch ? GoTo() : change(); });
    } else if (word == "sad") {
        endFail();
    }
}

void LevelTest::TouchHelp() {
    _intro->Speak(kTapDemonstrationClip);
    _intro->StaticVideo = "TouchHelp";
    after(config::MOVE, [this] { demonstrateTap(); });
}

// The delayed call reads `_current` only when it runs. By then `PlayDrag`, which leads here
// through `PlayCommon`, has set it to the item to drag.
void LevelTest::TouchDragHelp() {
    isDemonstrating_ = true;
    if (IsVideo) {
        _intro->Speak(kHelpClip);
    } else {
        soundEffect("help");
        _intro->call("speak");
    }
    after(kLongSpeechSeconds, [this] {
        run(demonstrateDrag(
            _current, question(), [this] { _intro->StaticVideo = "none"; }, [this] { askFirstDrag(); }));
    });
}

// The flag is cleared before the question is spoken, so that the end of its "speak" clip may start
// the clock. Without videos the clock is started here, because `PlayCommon` sets no timer for the
// demonstrated phase.
void LevelTest::askFirstDrag() {
    isDemonstrating_ = false;
    if (IsVideo) {
        _intro->Speak(kFirstQuestionClip);
    } else {
        steps().wait(config::Delay).then([this] { read(false); }).wait(kLongSpeechSeconds).then([this] {
            ClockDrag();
        });
    }
}

void LevelTest::Play() {
    PlayCommon(true);
    for (const Ref<Node>& item : content().images) {
        if (const auto click = item->get<ItemClick>(); click && click->id == answer()) {
            _current = item;
            break;
        }
    }
    read(true);
    _sub->call(content().contentAnswer[question()]);
}

// `PlayCommon` closes all the drag sources, so the one for the answer has to be opened after it.
// The demonstrated phase asks its question later, from `askFirstDrag`. Each answer must be the id
// of a draggable item, as the source found is used directly.
void LevelTest::PlayDrag() {
    PlayCommon(false);
    if (!isDemonstrating_) {
        read(false);
    }
    _current = dragSource(answer());
    _current->get<DragCreater>()->isOpenDrag = true;
}

void LevelTest::PlayCommon(bool isCommon) {
    isTouch = isCommon;
    for (const Ref<Node>& item : content().images) {
        if (const auto click = item->get<ItemClick>()) {
            click->setEnabled(isTouch);
        }
        if (const auto source = item->get<DragCreater>(); source && IsDrag) {
            source->setEnabled(!isTouch);
            source->isOpenDrag = false;
        }
    }
    // `phase` counts from 0, and `countDrag` is one ahead of it from here on. In drag mode even
    // phases are taps and odd ones are drags: the second question has phases 2 and 3.
    const int phase = countDrag++;
    if (IsDrag) {
        sceneDrag(phase, answer());
        showHintPanel(false);
    }
    if (IsDrag && phase == 1) {
        TouchDragHelp();
    } else if (!IsVideo) {
        // With the default `DELAY` of 2, the clock starts after twice `config::CHANGE`. With
        // videos, the end of the question's clip starts it instead.
        after(config::CHANGE * DELAY, [this] { ClockDrag(); });
    }
}

void LevelTest::read(bool isTapQuestion) {
    if (!IsVideo) {
        const ClipContent& clips = content().clip.front();
        playSound(kVoiceChannel, (isTapQuestion ? clips.clipOne : clips.clipTwo)[question()]);
        _intro->call("speak");
    } else if (IsDrag) {
        // Two clips for each item, after the help clip: item 0 has clips 1 and 2, item 3 has 7 and
        // 8.
        _intro->Speak(2 * question() + (isTapQuestion ? 1 : 2));
    } else {
        _intro->Speak(kFirstQuestionClip + _count);
    }
}

void LevelTest::ClockDrag() {
    ZQKEvent::Gamelock = true;
    _intro->StaticVideo = "none";
    scaleBar(1);
    clock->BeginCount();
}

void LevelTest::showHint() {
    // `countDrag` is already past the running phase, so one less is its number: in the second
    // question's drag phase it is 4, and 3 is passed.
    editor->GlowScene(IsDrag ? countDrag - 1 : question());
    if (IsDrag && isTouch) {
        showHintPanel(true);
    }
}

int LevelTest::eitherChannelFrom(int first) const {
    // One of the two is drawn; should it still sound while the other is free, the clip takes the free one rather than
    // be lost, as the winning cheer would be behind the clock's last tick.
    const int drawn = randomInt(first, first + 2);
    // When both are busy, the drawn one is used: a drawn 4 gives way to 5 only while 4 plays and 5
    // is free.
    const int other = drawn == first ? first + 1 : first;
    const List<Ref<AudioChannel>>& channels = editor->soundManager->soundSources;
    return channels[drawn]->isPlaying() && !channels[other]->isPlaying() ? other : drawn;
}

// Hears the names that `soundEffect` dispatches, and two that are no sounds: "Glow" gives the
// hint, and "End" closes the phase when time is up. A name without a clip plays nothing.
void LevelTest::OnEventEffect(const Payload& effect) {
    const std::string& name = effect.text();
    if (name == "yes") {
        playSound(kVoiceChannel, _clipYes[0]);
    } else if (name == "no") {
        playSound(kWrongChannel, _clipNo[0]);
    } else if (name == "tapOn") {
        playSound(eitherChannelFrom(kTapOnChannels), content().clip.front().clipEffect[kTapOnEffect]);
    } else if (name == "Glow") {
        showHint();
    } else if (name == "End") {
        endClock();
    } else if (const Sound clip = editor->effectClip(name)) {
        playSound(eitherChannelFrom(kEffectChannels), clip);
    }
}

void LevelTest::CheckOnItemGame(const Payload& tapped) {
    const Ref<Node> item = tapped.node();
    // The mirror of the guard in `DragOnDrop`: each handler ignores the other kind of phase, and
    // an event without a node.
    if (!isTouch || !item) {
        return;
    }
    stopForAnswer();
    _Touch(*item, answer());
}

void LevelTest::_Touch(Node& item, const std::string& word) {
    const bool isRight = item.get<ItemClick>()->id == word;
    if (isRight) {
        checkYes();
    } else {
        checkFail(item);
    }
    check->node().setLocalPosition(item.localPosition());
    check->Movecheck(isRight);
}

void LevelTest::DragOnDrop(const Payload& dropped) {
    const Ref<Node> item = dropped.node();
    if (isTouch || !item) {
        return;
    }
    stopForAnswer();
    item->child(1).hide();
    const Ref<DragCreater> source = item->get<DragCreater>();
    // Right and wrong drops both arrive here, and `isDrag` tells them apart. A wrong one leaves
    // the target as it is.
    if (!source->isDrag) {
        checkFail(*item);
        return;
    }
    praise();
    if (question() == 0) {
        setDragToPosChange(*source->target, question());
    } else {
        setDragToPos(*source->target, question());
    }
    showRightMarkAt(source->target->position());
    // With videos, the end of the "smile" clip calls `change` instead.
    if (!IsVideo) {
        after(2 * config::CHANGE, [this] { change(); });
    }
}

// Freezes the phase before the verdict: the clock stops, and the lock stays false until `endFail`
// or the next `ClockDrag` sets it.
void LevelTest::stopForAnswer() {
    clock->_isPlay = false;
    ZQKEvent::Gamelock = false;
    editor->GlowClear();
    showHintPanel(false);
}

void LevelTest::praise() {
    IsAuto = false;
    _intro->call("smile");
    soundEffect("yes");
    after(config::Delay, [this] { bonus(); });
}

void LevelTest::checkYes() {
    praise();
    if (!IsVideo) {
        after(IsDrag ? config::CHANGE : config::MOVE, [this] { GoTo(); });
    }
}

void LevelTest::checkFail(Node& item) {
    _intro->call("sad");
    soundEffect("no");
    if (!IsDrag) {
        BrigeTween::shaking(item);
    }
    if (!IsVideo) {
        after(config::CHANGE, [this] { endFail(); });
    }
}

// The question stays open after a miss: the clock goes on through `_isPlay`, without a new
// `BeginCount`, and answers are let in again.
void LevelTest::endFail() {
    ZQKEvent::Gamelock = true;
    clock->_isPlay = true;
    _intro->StaticVideo = "none";
}

void LevelTest::bonus() {
    // `praise` has cleared `IsAuto`, so it is set here only if `endClock` ran during the delay;
    // the test has then moved on, and the point is dropped.
    if (IsAuto) {
        return;
    }
    ++_score;
    clock->Complete();
    // With 5 items, 3 points give 0.6, and 60 for the stars. A drag test can earn 10 points there,
    // which gives 200.
    _percent = static_cast<float>(_score) / static_cast<float>(_MAXLevel);
    bar->getPercentStar(_percent * 100);
    after(config::MOVE, [this] { scaleBar(0); });
}

// A missed tap phase in drag mode still goes on to its drag phase, which keeps the even and odd
// phase numbers in step with the layouts. Otherwise the next question follows.
void LevelTest::endClock() {
    ZQKEvent::Gamelock = false;
    scaleBar(0);
    if (IsDrag) {
        IsAuto = true;
        showHintPanel(false);
    }
    if (IsDrag && isTouch) {
        GoTo();
    } else {
        change();
    }
}

void LevelTest::scaleBar(float scale) {
    if (!IsBarScale) {
        bar->scale(Vec3::all(scale));
    }
}

void LevelTest::GoTo() {
    if (IsDrag) {
        PlayDrag();
    } else {
        after(config::CHANGE, [this] { change(); });
    }
}

void LevelTest::change() {
    editor->GlowClear();
    // Raised before it is compared: with 3 items it becomes 3 after the last question, and the
    // test ends.
    if (++_count < content().contents.count()) {
        Play();
    } else {
        end();
    }
}

void LevelTest::end() {
    clock->_isPlay = false;
    clock->setEnabled(false);
    hideAll(content().images);
    if (IsDrag) {
        hideAll(panels);
    }
    editor->LineTip->hide();
    soundEffect("win");
    after(config::CHANGE, [this] { report(); });
}

void LevelTest::report() {
    setEnabled(false);
    const Ref<Brige> bridge = get<Brige>();
    // With 4 points for 5 items, this is "4|5".
    bridge->id = concat(_score, "|", _MAXLevel);
    bridge->Call();
}

} // namespace lessons
