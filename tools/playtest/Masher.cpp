/*
 * Plays by chance until its frames are used up, each turn either wild or in earnest. An earnest
 * turn reads the trace for cues, picks what was tried least under the latest cue, taps or carries
 * it, waits for quiet and scores the choice by the lines that followed. `pick` leaves its keys in
 * `lastChoices_` for `learnFrom`, which moves the scores in `tries_` that later picks compare. All
 * chance comes from `dice_`, so the seed settles the throws.
 */
#include "playtest/Masher.h"

#include "engine/base/Text.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace playtest {

using namespace engine;

namespace {

// The seed chooses one by its remainder: 7 % 3 is 1, which gives 0.03, a player who is nearly
// always in earnest.
constexpr float kWildChances[] = {0.8F, 0.03F, 0.3F};
constexpr float kDragChance = 0.2F;
constexpr float kSwipeChance = 0.1F;
constexpr float kPairChance = 0.25F;
constexpr float kSameSpotChance = 0.5F;
constexpr float kStrayChance = 0.15F;
constexpr float kControlChance = 0.04F;
constexpr float kOnlyControlChance = 0.2F; ///< When there is nothing else to tap.
constexpr float kCarryChance = 0.85F;

constexpr float kLongestSwipe = 400; ///< Pixels along each axis.
constexpr float kLongestDragSeconds = 0.3F;
constexpr float kLongestRestSeconds = 1;
constexpr float kQuietSeconds = 0.7F;
constexpr int kMostQuietSpells = 5;

constexpr std::size_t kCuesKept = 3;
constexpr float kHeadStartOfAFit = 2.5F; ///< In tries.
constexpr float kWeightOfAnIgnoredTry = 0.25F;

/// In lower case, with a blank before and after each word.
std::string wordsOf(std::string_view text) {
    // With blanks at both ends, a search for " cat " finds the word in " the cat sat " but not in
    // " catch ".
    std::string words = " " + lowerCase(text) + " ";
    // Taken as unsigned, because `ispunct` is undefined for negative values, which bytes beyond
    // ASCII can have as plain `char`.
    std::ranges::replace_if(words, [](unsigned char letter) { return std::ispunct(letter) != 0; }, ' ');
    return words;
}

/// What a node is called, says and shows.
std::vector<std::string> namesOf(Node& node) {
    std::vector<std::string> names{node.name()};
    for (const Ref<Graphic>& graphic : node.findAllBelow<Graphic>()) {
        if (const auto* label = dynamic_cast<const Label*>(graphic.get())) {
            names.push_back(label->plainText());
        } else if (const auto* image = dynamic_cast<const Image*>(graphic.get()); image && image->picture) {
            names.push_back(image->picture.name());
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(graphic.get()); sprite && sprite->picture) {
            names.push_back(sprite->picture.name());
        }
    }
    // Must come before `wordsOf`, which would turn an empty name into two blanks, and those occur
    // in any cue with a comma and a blank inside.
    std::erase(names, "");
    std::ranges::transform(names, names.begin(), wordsOf);
    return names;
}

bool isControl(const Aim& aim) {
    static constexpr std::string_view kWords[] = {"replay", "again",    "pause", "mute",   "music",
                                                  "sound",  "previous", "help",  "speaker"};
    const Ref<Node> parent = aim.node->parent();
    // The parent's name counts too, so a plain icon inside a "pause" button is a control.
    const std::string name = lowerCase(concat(parent ? parent->name() : "", "/", aim.node->name()));
    return std::ranges::any_of(kWords, [&](std::string_view word) { return name.find(word) != name.npos; });
}

bool canBeCarried(const Aim& aim) {
    // The node must handle the drag itself; a handler further up, which would move something
    // larger, does not count.
    return handlerAbove(aim.node, {Hook::DragBegin, Hook::DragMove, Hook::ColliderDrag}) == aim.node;
}

} // namespace

// Reading starts at the present end of the trace, so what was said earlier gives no cues.
Masher::Masher(Driver& driver, std::uint64_t seed)
    : driver_(driver), dice_(seed), wildChance_(kWildChances[seed % std::size(kWildChances)]),
      unreadLine_(driver.lines().size()) {}

void Masher::play(float seconds, const std::function<bool()>& isEnough) {
    lastFrame_ = driver_.framesRun() + framesIn(seconds);
    driver_.noteMashing();
    // Looked at between turns only, so a gesture that has begun is finished even past the last
    // frame.
    while (driver_.framesRun() < lastFrame_ && !(isEnough && isEnough())) {
        if (happens(wildChance_)) {
            actWildly();
            rest(between(0, kLongestRestSeconds));
        } else {
            // Counted before the act, as lines that come during the gesture belong to its outcome.
            const std::size_t linesBefore = driver_.lines().size();
            actInEarnest();
            listen();
            learnFrom(linesBefore);
        }
    }
}

void Masher::actWildly() {
    const Vec2 point = somethingTappable();
    if (happens(kDragChance)) {
        const Vec2 end = somewhereToDrop();
        driver_.drag(point, end, between(0, kLongestDragSeconds));
    } else if (happens(kSwipeChance)) {
        driver_.swipe(point, {between(-kLongestSwipe, kLongestSwipe), between(-kLongestSwipe, kLongestSwipe)});
    } else {
        driver_.tap(point);
        // A quarter of these taps get a second one, half of them on the same spot: one in eight is
        // a double tap.
        if (happens(kPairChance)) {
            driver_.tap(happens(kSameSpotChance) ? point : somethingTappable());
        }
    }
}

void Masher::actInEarnest() {
    const std::vector<Aim> aims = choices();
    if (aims.empty()) {
        // No choice is noted on this path, so `learnFrom` has nothing to score afterwards.
        actWildly(); // Some games watch the pointer by themselves.
        return;
    }
    readTrace();
    // The newest cue heads the keys, so tries made for one question do not count against the same
    // node in the next. For fitting, all kept cues are considered.
    const Aim& aim = pick(aims, cues_.empty() ? "" : cues_.back(), [this](Node& node) { return goesWithCue(node); });
    if (canBeCarried(aim) && happens(kCarryChance)) {
        carry(aim);
    } else {
        driver_.tap(aim.point);
    }
}

void Masher::carry(const Aim& piece) {
    // Path and names are taken before the press, since the game runs during it and may change the
    // node.
    const std::string heading = piece.node->path();
    const std::vector<std::string> names = namesOf(*piece.node);
    driver_.press(piece.point);
    std::vector<Aim> places = Sight().dropPlaces();
    // If some places cannot be carried, loose pieces are no goals. If all can, as when pieces go
    // onto each other, they stay in, except the piece itself.
    const bool hasFixedPlaces = !std::ranges::all_of(places, canBeCarried);
    std::erase_if(
        places, [&](const Aim& place) { return place.node == piece.node || (hasFixedPlaces && canBeCarried(place)); });
    const auto isNamesake = [&](Node& place) { return std::ranges::count(names, wordsOf(place.name())) > 0; };
    // Straying depends on how wild the player is: 0.8 * 0.15 gives 12 in 100, 0.03 * 0.15 less
    // than 1 in 200.
    const bool strays = places.empty() || happens(wildChance_ * kStrayChance);
    // This second `pick` adds its key to that of the piece, so both are scored. Its heading is the
    // piece's path, which keeps tries separate for each piece.
    driver_.moveTo(strays ? somewhereToDrop() : pick(places, heading, isNamesake).point, kLongestDragSeconds);
    driver_.release();
}

void Masher::rest(float seconds) {
    // Cut to the frames that are left, so that a rest does not outlast the play.
    driver_.frames(static_cast<int>(std::min<std::int64_t>(framesIn(seconds), lastFrame_ - driver_.framesRun())));
}

void Masher::listen() {
    // Ends after the first spell without a new line, and after 5 * 0.7 = 3.5 seconds at the
    // latest, for games that never fall quiet.
    for (int spell = 0; spell < kMostQuietSpells; ++spell) {
        const std::size_t linesBefore = driver_.lines().size();
        rest(kQuietSeconds);
        if (driver_.lines().size() == linesBefore) {
            return;
        }
    }
}

void Masher::learnFrom(std::size_t firstLine) {
    const auto outcome = std::span(driver_.lines()).subspan(firstLine);
    const auto isPraise = [](const TraceLine& line) { return line.event() == "sound yes"; };
    // A lesson that says nothing may not have been listening.
    const float weight = outcome.empty() ? kWeightOfAnIgnoredTry : std::ranges::any_of(outcome, isPraise) ? -1 : 1;
    for (const std::string& choice : std::exchange(lastChoices_, {})) {
        // Low scores are picked first. Praise takes a new choice from 0 to -1, and more praise
        // leaves it there, so a single try without praise brings it back to 0.
        tries_[choice] = std::max(tries_[choice] + weight, -1.0F);
    }
}

void Masher::readTrace() {
    for (; unreadLine_ < driver_.lines().size(); ++unreadLine_) {
        const TraceLine& line = driver_.lines()[unreadLine_];
        if (line.kind == "sound" || line.kind == "video") {
            cues_.push_back(wordsOf(line.detail));
        } else if (line.kind == "text") {
            // Drops the first word of the detail. Without a blank, `npos + 1` is 0 and the whole
            // detail stays.
            cues_.push_back(wordsOf(line.detail.substr(line.detail.find(' ') + 1)));
        }
        if (cues_.size() > kCuesKept) {
            cues_.erase(cues_.begin());
        }
    }
}

std::vector<Aim> Masher::choices() {
    std::vector<Aim> aims = Sight().tappables();
    // With nothing but controls on show, they remain in one of five looks; otherwise the list
    // comes back empty and the player acts wildly.
    const float chance = std::ranges::all_of(aims, isControl) ? kOnlyControlChance : kControlChance;
    // While the clock stands still nothing is taken out, as a control may be the only way to go
    // on.
    const bool isPaused = gameClock().timeScale() == 0;
    if (!isPaused && !(usesControls && happens(chance))) {
        std::erase_if(aims, isControl);
    }
    return aims;
}

const Aim& Masher::pick(const std::vector<Aim>& aims, const std::string& heading,
                        const std::function<bool(Node&)>& fits) {
    // The index among the siblings tells apart nodes with the same path.
    const auto keyOf = [&](const Aim& aim) { return concat(heading, aim.node->path(), aim.node->siblingIndex()); };
    std::vector<float> staleness;
    for (const Aim& aim : aims) {
        // The lowest sum wins. A fitting node after two plain tries gets 2 - 2.5 plus up to 1, so
        // -0.5 to 0.5, and still mostly beats an untried one at 0 to 1.
        staleness.push_back(tries_[keyOf(aim)] + between(0, 1) - (fits(*aim.node) ? kHeadStartOfAFit : 0));
    }
    // Needs at least one aim, and the reference holds only as long as the caller's list.
    const Aim& freshest = aims[std::ranges::min_element(staleness) - staleness.begin()];
    lastChoices_.push_back(keyOf(freshest));
    return freshest;
}

bool Masher::goesWithCue(Node& node) const {
    return std::ranges::any_of(namesOf(node), [this](const std::string& name) {
        // The name must lie within the cue, not the reverse: a node "cat" goes with "where is the
        // cat".
        return std::ranges::any_of(cues_, [&](const std::string& cue) { return cue.find(name) != cue.npos; });
    });
}

float Masher::between(float from, float to) {
    // The standard distributions differ from one library to the next.
    constexpr std::uint64_t kSteps = 1 << 24;
    // The remainder has at most 24 bits, which a float holds exactly, so the fraction stays below
    // 1.
    return mix(from, to, static_cast<float>(dice_() % kSteps) / kSteps);
}

Vec2 Masher::anywhere() {
    const Vec2 point{between(0, kScreenSize.x), between(0, kScreenSize.y)};
    // Without leave to use controls, a point that hits one is given up for the default `Vec2`.
    const Aim touched{.node = usesControls ? nullptr : Sight().listenerAt(point)};
    return touched.node && isControl(touched) ? Vec2() : point;
}

Vec2 Masher::somethingTappable() {
    const std::vector<Aim> aims = choices();
    // The test for an empty list comes first and keeps the remainder from dividing by zero.
    return aims.empty() || happens(kStrayChance) ? anywhere() : aims[dice_() % aims.size()].point;
}

Vec2 Masher::somewhereToDrop() {
    const std::vector<Vec2> points = Sight().landmarks();
    return points.empty() || happens(kStrayChance) ? anywhere() : points[dice_() % points.size()];
}

} // namespace playtest
