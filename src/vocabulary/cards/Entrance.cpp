/*
 * Plays a card's entrance from a table that lists, for a style, its timed steps. `play` looks the
 * style up, takes the steps due at once and schedules the others on the owning component; `take`
 * then turns a step into a flash, a tween or an immediate change. The end has a timer of its own,
 * reckoned from the last step in the list, and that timer calls `done`. Timers and tweens are kept
 * so that `abandon` can cancel them and put the parts back at the positions and rotations noted
 * when the entrance began.
 */
#include "vocabulary/cards/Entrance.h"

#include "core/events/LearnEvent.h"

#include <map>

namespace lessons {

/// Times are in beats. A step that lasts no time changes its part at once.
struct Entrance::Step {
    enum class Act { Scale, Move, MoveX, MoveY, Home, Turn, Flash };

    int part;
    Act act;
    Vec3 to; ///< A scale, an anchored position, an offset from home, or degrees to turn by.
    float at;
    float lasts;
};

namespace {

using Step = Entrance::Step;
using enum Step::Act;

constexpr int kPicture = 0;
constexpr int kWord = 1;
constexpr int kSecond = 2;
// A count, where the three above are indexes into `Settings::rects`.
constexpr int kAllParts = 3;

constexpr Vec3 kSquashed{1, 0.8F, 1};
// The wings and the overhead spot are anchored positions, not offsets from home.
constexpr Vec3 kLeftWing{-697, -12.99974F};
constexpr Vec3 kRightWing{697, -12.99974F};
constexpr Vec3 kOverhead{175, 434};
constexpr Step kFlash{kPicture, Flash, {}, 0, 0};

constexpr Step scale(float to, float at, float lasts = 1, int part = kPicture) {
    return {part, Scale, Vec3::all(to), at, lasts};
}
constexpr Step move(Vec3 to, float at, float lasts = 1, int part = kPicture) {
    return {part, Move, to, at, lasts};
}
constexpr Step home(float at, float lasts = 1, int part = kPicture) {
    return {part, Home, {}, at, lasts};
}
constexpr Step turn(Vec3 by, float at, float lasts = 1) {
    return {kPicture, Turn, by, at, lasts};
}
constexpr Step setScale(float to, float at = 0, int part = kPicture) {
    return scale(to, at, 0, part);
}
constexpr Step place(Vec3 to, float at = 0, int part = kPicture) {
    return move(to, at, 0, part);
}
constexpr Step placeX(float x) {
    return {kPicture, MoveX, {x, 0}, 0, 0};
}
constexpr Step placeY(float y) {
    return {kPicture, MoveY, {0, y}, 0, 0};
}
// Flattens the picture to 0.8 of its height and leaves it so; a later `setScale(1)` has to undo
// it.
constexpr Step squash(float at) {
    return {kPicture, Scale, kSquashed, at, 0};
}
constexpr Step flash(float at) {
    return {kPicture, Flash, {}, at, 0};
}

// After the flash, one beat for each step: move out, turn, scale to `largest`, turn back by the
// same degrees, scale to 1, go home. The last step starts at beat 6 and lasts one, so the style
// takes 7 beats, or 1.4 seconds with beats of 0.2.
List<Step> tumble(Vec3 place, Vec3 degrees, float largest) {
    return {kFlash, move(place, 1), turn(degrees, 2), scale(largest, 3), turn(-degrees, 4), scale(1, 5), home(6)};
}

// The picture gets its full scale and its starting place within the same call of `play`, waits
// there until beat 1.5 and is home at beat 4.5.
List<Step> slideIn(Step start) {
    return {setScale(1), start, home(1.5F, 3)};
}

/// A style is over when its last step is.
const std::map<int, List<Step>>& styles() {
    using Style = LearnEvent;
    // clang-format off
    static const std::map<int, List<Step>> table{
        {Style::ZERO_SCALE_TO_NORMAL, {kFlash, scale(1, 0, 2)}},
        {Style::HALF_SCALE_TO_NORMAL, {kFlash, scale(0.5F, 0), scale(1, 3, 3)}},
        {Style::NORMAL_SCALE_TO_NORMAL, {kFlash, scale(1, 0), scale(0, 1), scale(1, 2)}},
        {Style::SCALE_TO_MOVE_LEFT_RIGHT,
            {kFlash, scale(2, 1), scale(1, 2), move({150, 0}, 3), move({-150, 0}, 4), home(5)}},
        {Style::LEFT_RIGHT_MOVE_TO_SCALE,
            {kFlash, move({150, 0}, 1), move({-150, 0}, 2), scale(2, 3), scale(1, 4), home(5)}},
        {Style::ROTATION_MOVE_TO_SCALE, tumble({200, -50}, {0, 0, 90}, 2)},
        {Style::ROTATION_MOVE_TO_SCALE_RIGHT, tumble({-100, 50}, {0, 0, -180}, 1.5F)},
        {Style::SCALEY_MOVE_TO_SCALE, tumble({100, 50}, {-50, 0, 0}, 1.5F)},
        {Style::JUMP_MOVE_TO_SCALE, {kFlash, scale(2, 1), scale(1, 2), move({0, 80}, 3), move({0, -80}, 4), home(5)}},
        {Style::BIG_SCALE_TO_NORMAL_SCALE, {kFlash, scale(1.2F, 0, 2), scale(1, 4, 2)}},
        {Style::THREE_TO_ONE,
            {setScale(1), move({150, 0}, 2), home(3), setScale(0, 4), setScale(1, 4, kSecond),
             place(kOverhead, 4, kSecond), move({150, 0}, 4, 1, kSecond), home(5, 1, kSecond)}},
        {Style::FULL_BIG_TO_SCALE, {setScale(2), place({0, -87}), scale(1, 4, 2), home(4)}},
        {Style::THREE_TO_TWO,
            {setScale(1), move({150, 0}, 3), home(4), setScale(1, 5, kSecond), place(kOverhead, 5, kSecond),
             move({150, 0}, 5, 1, kSecond), setScale(1.5F, 6, kSecond), home(6, 1, kSecond)}},
        {Style::JUMP_MOVE_TO_JUMP,
            {setScale(1), place(kLeftWing), move({-365, -50}, 1), squash(2), move({-243, 100}, 2), flash(3),
             move({-143, -50}, 3), setScale(1, 4), home(4)}},
        {Style::MOVE_TO_OUT,
            {setScale(1), move({-50, -50}, 1), squash(2), move({-143, 100}, 2), move({-265, -50}, 3), setScale(1, 4),
             move(kLeftWing, 4)}},
        {Style::MOVE_TO_OUT_AND_COMEBACK,
            {setScale(1), setScale(1, 0, kWord), {kPicture, MoveX, {-700, 0}, 1.5F, 3}, place({-648, -119}, 4.5F),
             move({0, -119}, 4.5F, 2), home(7.5F)}},
        {Style::OUT_AND_JUMP_TO_BACK,
            {setScale(1), move(kRightWing, 1), move({365, -50}, 2), squash(3), move({243, 100}, 3),
             move({143, -50}, 4), setScale(1, 5), home(5)}},
        {Style::THREE_TO_THREE,
            {setScale(1), setScale(1, 0, kSecond), place({-748, -119}), place({748, -119}, 0, kSecond), home(2, 2),
             flash(4), home(2, 2, kSecond)}},
        {Style::LEFT_TO_BACK, slideIn(placeX(800))},
        {Style::RIGHT_TO_BACK, slideIn(placeX(-800))},
        {Style::DROP_MOVE, slideIn(placeY(537))},
        {Style::DOWN_MOVE, slideIn(placeY(-590))},
        {Style::RIGHT_TO_ROTATION,
            {setScale(1), turn({0, 0, 150}, 0, 3), turn({0, 0, -150}, 3, 3), placeX(-800), home(1.5F, 3)}},
        {Style::DROP_MOVE_BACK, {setScale(1), placeY(537), {kPicture, Home, {-300, 100}, 1, 3}, home(5, 3)}},
    };
    // clang-format on
    return table;
}

// Without exactly three parts, `play` replaces these styles by a plain appearance, as their
// closing steps are about the second picture. `THREE_TO_THREE` is not among them: with two parts
// it still brings the picture in.
bool needsAllParts(int style) {
    return style == LearnEvent::THREE_TO_ONE || style == LearnEvent::THREE_TO_TWO;
}

} // namespace

// A test by number: a style that `LearnEvent` numbers between these two also gets the closing step
// of `VocabMove::callTween`.
bool Entrance::endsAtHome(int style) {
    return style >= LearnEvent::LEFT_TO_BACK && style <= LearnEvent::DROP_MOVE_BACK;
}

void Entrance::play(Component& owner, Settings settings) {
    // The former entrance has to end while `settings_` still holds its parts, as `homes_` is
    // matched with them by index. The new homes are read after that, so that none is taken from a
    // part in mid-flight.
    abandon();
    settings_ = std::move(settings);
    for (const Ref<Node>& rect : settings_.rects) {
        homes_.push_back({rect->localPosition(), rect->localRotation()});
    }

    const auto style = styles().find(settings_.style);
    // Here the picture appears at full scale and `done` runs within this call, with no timer.
    if (style == styles().end() || (needsAllParts(style->first) && settings_.rects.count() != kAllParts)) {
        take(setScale(1));
        settings_.done();
        return;
    }
    const List<Step>& steps = style->second;
    for (const Step& step : steps) {
        if (step.at > 0) {
            // The timer holds a copy of the step but a plain pointer to this object, which must
            // stay where it is until the entrance has ended or been abandoned.
            pending_.push_back(owner.after(step.at * settings_.beatSeconds, [this, step] { take(step); }));
        } else {
            // Taken at once and in list order: a starting place must be set before a tween sets
            // out from it.
            take(step);
        }
    }
    // `JUMP_MOVE_TO_JUMP` closes with `home(4)`, which lasts one beat, so with beats of 0.2
    // seconds `done` is called after (4 + 1) * 0.2 = 1 second. A style's list must not be empty,
    // as its last step is read here.
    end_ = owner.after((steps.back().at + steps.back().lasts) * settings_.beatSeconds, settings_.done);
}

void Entrance::abandon() {
    pending_.push_back(end_);
    // With nothing active, the entrance has run its course and the parts stay where it left them,
    // such as out on the left wing after `MOVE_TO_OUT`. Scales are not noted, so they are not
    // given back either way.
    if (std::ranges::any_of(pending_, &Tween::isActive)) {
        std::ranges::for_each(pending_, &Tween::cancel);
        for (int part = 0; part < homes_.count(); ++part) {
            settings_.rects[part]->setLocalPosition(homes_[part].position);
            settings_.rects[part]->setLocalRotation(homes_[part].rotation);
        }
    }
    pending_.clear();
    homes_.clear();
}

void Entrance::take(const Step& step) {
    // A step for a part that this card lacks is passed over, and the rest of the style goes on.
    if (!settings_.rects.hasIndex(step.part)) {
        return;
    }
    if (step.act == Flash) {
        settings_.flash();
    } else if (step.lasts > 0) {
        // Kept with the timers, so that `abandon` also stops a motion already begun.
        pending_.push_back(tweenFor(step).ease(settings_.ease));
    } else {
        set(step);
    }
}

Tween Entrance::tweenFor(const Step& step) const {
    const Ref<Node> rect = settings_.rects[step.part];
    const float seconds = step.lasts * settings_.beatSeconds;
    switch (step.act) {
    case Scale:
        return tween::scale(rect, step.to, seconds);
    case MoveX:
        return tween::moveRectX(rect, step.to.x, seconds);
    case Home:
        // Home is a local position, while the moves aim at anchored ones. The step's offset is
        // added to it: `DROP_MOVE_BACK` goes to (-300, 100) from home first, and then home itself.
        return tween::moveLocal(rect, homes_[step.part].position + step.to, seconds);
    case Turn:
        return tween::turnBy(rect, step.to, seconds);
    // This is for `Move`. `take` has dealt with `Flash`, and the table uses `MoveY` without a
    // duration, which leads to `set`.
    default:
        return tween::moveRect(rect, step.to, seconds);
    }
}

// Serves scales and moves. In the table `Home` and `Turn` have a duration, so they go to
// `tweenFor`.
void Entrance::set(const Step& step) const {
    Node& rect = *settings_.rects[step.part];
    const Vec3 here = rect.anchoredPosition();
    if (step.act == Scale) {
        rect.setLocalScale(step.to);
    } else {
        // A move along one axis keeps the other: from (20, 30), `placeX(800)` gives (800, 30) and
        // `placeY(537)` gives (20, 537).
        rect.setAnchoredPosition({step.act == MoveY ? here.x : step.to.x, step.act == MoveX ? here.y : step.to.y});
    }
}

} // namespace lessons
