/*
 * Turns keyframed animations into curves of plain floats and writes their values to nodes whenever
 * a pose is asked for. While the constructor binds the tracks, each pair of node and property gets
 * one slot, so animations that move the same property share it and its rest value. changeTo picks
 * the animation and notes where the slots stand; pose then mixes from there towards the new
 * curves, or towards rest for slots marked as returning. Pictures and visibility travel as floats
 * too, as an index and as 0 or 1, but are switched, not mixed.
 */
#include "engine/animation/Rig.h"

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

enum class Property { X, Y, Turn, TurnY, ScaleX, ScaleY, Red, Green, Blue, Alpha, Fill, Shown, Picture };

// Such a property holds a key's value until the next key, because a number halfway between two
// picture indices, or between hidden and shown, would mean nothing.
bool isStepped(Property property) {
    return property == Property::Shown || property == Property::Picture;
}

Picture* pictureOf(Graphic* graphic) {
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        return &image->picture;
    }
    auto* sprite = dynamic_cast<Sprite*>(graphic);
    return sprite != nullptr ? &sprite->picture : nullptr;
}

// An empty path or "." is the root itself. Any other path is tried from the root first and then
// from its descendants in turn, so a match directly under the root wins over one deeper down.
Ref<Node> findTarget(Node& root, const std::string& path) {
    if (path.empty() || path == ".") {
        return root;
    }
    if (const Ref<Node> found = root.findChild(path)) {
        return found;
    }
    for (const Ref<Node>& node : root.descendants(Search::All)) {
        if (const Ref<Node> found = node->findChild(path)) {
            return found;
        }
    }
    return {};
}

} // namespace

/// One property of one node.
struct Rig::Slot {
    /// The number behind a property that a component holds; null when the node has no such component.
    float* field() const {
        // A canvas group takes precedence, so fading a node that has both leaves the graphic's own
        // colour untouched.
        if (property == Property::Alpha && group) {
            return &group->alpha;
        }
        if (!graphic) {
            return nullptr;
        }
        switch (property) {
        case Property::Red:
            return &graphic->color.r;
        case Property::Green:
            return &graphic->color.g;
        case Property::Blue:
            return &graphic->color.b;
        case Property::Alpha:
            return &graphic->color.a;
        default:
            auto* image = dynamic_cast<Image*>(graphic.get());
            return image != nullptr && property == Property::Fill ? &image->fillAmount : nullptr;
        }
    }

    float read() const {
        if (!node) {
            return 0;
        }
        switch (property) {
        case Property::X:
            return node->anchoredPosition().x;
        case Property::Y:
            return node->anchoredPosition().y;
        case Property::Turn:
            return node->localRotation().z;
        case Property::TurnY:
            return node->localRotation().y;
        case Property::ScaleX:
            return node->localScale().x;
        case Property::ScaleY:
            return node->localScale().y;
        case Property::Shown:
            return node->isShown() ? 1 : 0;
        // A Picture slot lands here as well and reads 0. That does no harm, as its rest value
        // comes from the list of pictures and its `from` is not mixed.
        default:
            const float* value = field();
            return value != nullptr ? *value : 0;
        }
    }

    Ref<Node> node;
    Property property;
    Ref<Graphic> graphic;
    Ref<CanvasGroup> group;
    float rest = 0;
    float from = 0;         ///< Where the change under way began.
    bool returning = false; ///< On its way back to rest.
};

struct Rig::Curve {
    // Folds the time into one round, finds the last key at or before it and mixes towards the next
    // key. The first value holds before the first key, and the last value after the last key.
    float valueAt(float seconds, bool stepped) const {
        if (repeats > 1) {
            // Capping the round keeps the end of the animation at the end of its last round. With
            // a period of 0.5 and 2 repeats, 0.7 becomes 0.2, while 1.0 becomes 0.5 and does not
            // fall back to 0.
            seconds -= period * std::min(std::floor(seconds / period), repeats - 1);
        }
        // Stops at the first key that is later than `seconds`, so the times have to ascend. Of
        // keys that share a time, the last one counts.
        std::size_t next = 0;
        while (next < times.size() && times[next] <= seconds) {
            ++next;
        }
        if (next == 0) {
            return values.front();
        }
        const std::size_t key = next - 1;
        if (stepped || next == times.size() || values[key] == values[next]) {
            return values[key];
        }
        // Here times[key] <= seconds < times[next], so the divisor is above zero. Between keys at
        // 0 and 0.5, the time 0.2 gives a share of 0.4. The eases are taken in turn, one for each
        // gap, and start over when they run out.
        const float share = (seconds - times[key]) / (times[next] - times[key]);
        return mix(values[key], values[next], eased(eases[key % eases.size()], share));
    }

    std::size_t slot;
    float period;
    float repeats;
    std::vector<float> times;
    std::vector<float> values;
    std::vector<Ease> eases;
};

/// Turns one track into curves of plain numbers.
class Rig::Binder {
public:
    Binder(Rig& rig, RestPose& rest, Node& node, const KeyTrack& track, float seconds)
        : rig_(rig), rest_(rest), node_(node), track_(track), seconds_(seconds) {}

    // The order of these calls decides conflicts: pose writes the curves in the order they were
    // added, so `x` overrides the x of `position`, and `scaleX` overrides `scale`. Keys passed
    // through `added` or `times` are relative to rest: at a rest scale of 2, a zoom key of 1.5
    // becomes 3.
    void bind() {
        const auto same = [](auto key, float) { return static_cast<float>(key); };
        const auto added = [](float key, float rest) { return rest + key; };
        const auto times = [](float key, float rest) { return rest * key; };

        add(Property::X, track_.position, [](Vec2 key, float) { return key.x; });
        add(Property::Y, track_.position, [](Vec2 key, float) { return key.y; });
        add(Property::X, track_.x, same);
        add(Property::Y, track_.y, same);
        add(Property::X, track_.dx, added);
        add(Property::Y, track_.dy, added);
        add(Property::Turn, track_.turn, same);
        add(Property::Turn, track_.tilt, added);
        add(Property::TurnY, track_.turnY, same);
        for (const Property axis : {Property::ScaleX, Property::ScaleY}) {
            add(axis, track_.scale, same);
            add(axis, track_.zoom, times);
        }
        add(Property::ScaleX, track_.scaleX, same);
        add(Property::ScaleY, track_.scaleY, same);
        add(Property::Red, track_.color, [](Color key, float) { return key.r; });
        add(Property::Green, track_.color, [](Color key, float) { return key.g; });
        add(Property::Blue, track_.color, [](Color key, float) { return key.b; });
        add(Property::Alpha, track_.alpha, same);
        add(Property::Fill, track_.fill, same);
        add(Property::Shown, track_.shown, same);
        add(Property::Picture, track_.picture, [this](const Picture& key, float) { return numberOf(key); });
    }

private:
    template <class Key, class ToValue>
    void add(Property property, const List<Key>& keys, ToValue toValue) {
        if (keys.empty()) {
            return;
        }
        // A repeat below 1 counts as one round, which keeps the division valid. An animation of
        // 1.5 seconds with 3 repeats has a period of 0.5.
        const auto repeats = static_cast<float>(std::max(track_.repeat, 1));
        Curve curve{.slot = slotOf(property), .period = seconds_ / repeats, .repeats = repeats};
        // valueAt takes a remainder by the number of eases, so this list must not be empty.
        curve.eases = track_.eases.empty() ? List<Ease>{track_.ease} : track_.eases;

        const bool timed = track_.times.count() == keys.count();
        // Times are used only when there is one for each key, and count in seconds from the start
        // of a round. Otherwise the keys are spread evenly.
        if (!timed && !track_.times.empty() && keys.count() > 1) {
            logWarning(node_.location(), ": a track has ", track_.times.count(), " times for ", keys.count(), " keys");
        }
        // Spread evenly, the last of a row of pictures lasts as long as the others.
        const int steps = isStepped(property) ? keys.count() : std::max(keys.count() - 1, 1);
        // Over a period of 1, three mixed keys fall at 0, 0.5 and 1, while four pictures fall at
        // 0, 0.25, 0.5 and 0.75.
        for (int i = 0; i < keys.count(); ++i) {
            curve.times.push_back(timed ? track_.times[i] : curve.period * static_cast<float>(i) / steps);
            curve.values.push_back(toValue(keys[i], rig_.slots_[curve.slot].rest));
        }
        rig_.curves_.back().push_back(std::move(curve));
    }

    // A slot's index is also its index in both lists of the RestPose. A saved rest pose therefore
    // fits only while the tracks name the properties in the same order.
    std::size_t slotOf(Property property) {
        auto& slots = rig_.slots_;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].property == property && slots[i].node.get() == &node_) {
                return i;
            }
        }
        Slot slot{node_, property, node_.get<Graphic>(), node_.get<CanvasGroup>()};
        const auto index = static_cast<int>(slots.size());
        // A rest pose that is known already came with a copy, which may have been made in mid-move.
        slot.returning = rest_.values.hasIndex(index) && rest_.pictures.hasIndex(index);
        if (!slot.returning) {
            const Picture* picture = property == Property::Picture ? pictureOf(slot.graphic.get()) : nullptr;
            // Both lists are first brought to exactly `index` entries. If just one of them reached
            // this far, it is cut back, so that the two new entries land at the slot's own index.
            rest_.values.resize(index, 0);
            rest_.values.push_back(slot.read());
            rest_.pictures.resize(index);
            rest_.pictures.push_back(picture != nullptr ? *picture : Picture());
        }
        // A picture's number is an index into this rig's own list, so it is worked out again for
        // each rig, and the rest pose keeps the picture itself.
        slot.rest = property == Property::Picture ? numberOf(rest_.pictures[index]) : rest_.values[index];
        slots.push_back(slot);
        return slots.size() - 1;
    }

    // Equal pictures share one index. The index survives the trip through a float because whole
    // numbers up to 16,777,216 are exact there.
    float numberOf(const Picture& picture) {
        if (!rig_.pictures_.contains(picture)) {
            rig_.pictures_.push_back(picture);
        }
        return static_cast<float>(rig_.pictures_.indexOf(picture));
    }

    Rig& rig_;
    RestPose& rest_;
    Node& node_;
    const KeyTrack& track_;
    float seconds_;
};

void RestPose::describe(Schema& schema) {
    schema.optional("values", &RestPose::values);
    schema.optional("pictures", &RestPose::pictures);
}

Rig::Rig(Node& root, const Table<Animation>& animations, RestPose& rest) {
    for (const auto& [name, animation] : animations) {
        // Added even if no track finds its node, so that an index into curves_ remains the
        // animation's position in the table.
        curves_.emplace_back();
        for (const KeyTrack& track : animation.tracks) {
            if (const Ref<Node> target = findTarget(root, track.node)) {
                Binder(*this, rest, *target, track, animation.seconds()).bind();
            } else {
                logWarning(root.location(), ": the animation \"", name, "\" finds no node \"", track.node, "\"");
            }
        }
    }
}

// Defined here, where Slot and Curve are complete, as destroying the vectors requires.
Rig::~Rig() = default;

// An index below zero means the rest pose; any other must be a valid index into curves_.
void Rig::changeTo(int animation) {
    const auto setReturning = [this](int driver, bool returning) {
        if (driver >= 0) {
            for (const Curve& curve : curves_[driver]) {
                slots_[curve.slot].returning = returning;
            }
        }
    };
    // The old animation's slots are marked before the new one's are unmarked. The other way round,
    // a slot that both drive would be sent to rest while the new animation moves it.
    setReturning(animation_, true);
    setReturning(animation, false);
    for (Slot& slot : slots_) {
        // Read from the nodes as they stand, so a change that interrupts another sets out from
        // mid-move without a jump.
        slot.from = slot.read();
    }
    animation_ = animation;
    changing_ = true;
}

// Only marks the slots. They move in the calls of pose that follow changeTo, which first unmarks
// whatever its new animation drives.
void Rig::releaseAll() {
    for (Slot& slot : slots_) {
        slot.returning = true;
    }
}

void Rig::pose(float seconds, float weight) {
    const auto blended = [weight](const Slot& slot, float value) {
        // At a weight of 0.25, a slot that began at 10 and is heading for 30 gets 15. Stepped
        // properties take the new value at once, whatever the weight.
        return weight >= 1 || isStepped(slot.property) ? value : mix(slot.from, value, weight);
    };
    if (changing_) {
        // The first call with a weight of 1 or more still writes the returning slots, now exactly
        // at rest, and clears their marks. Later calls leave those properties alone.
        changing_ = weight < 1;
        for (Slot& slot : slots_) {
            if (slot.returning) {
                slot.returning = changing_;
                write(slot, blended(slot, slot.rest));
            }
        }
    }
    if (animation_ >= 0) {
        for (const Curve& curve : curves_[animation_]) {
            Slot& slot = slots_[curve.slot];
            write(slot, blended(slot, curve.valueAt(seconds, isStepped(slot.property))));
        }
    }
    // Showing a node runs other components, which may change the animation, so it comes last.
    if (!switches_.empty()) {
        // The list is emptied before the loop, so a component that poses this rig again in
        // response adds to a fresh list and not to the one being walked.
        for (const auto& [node, shown] : std::exchange(switches_, {})) {
            if (node) {
                node->setShown(shown);
            }
        }
    }
}

void Rig::write(Slot& slot, float value) {
    Node* node = slot.node.get();
    if (node == nullptr) {
        return;
    }
    // Changes one axis and keeps the rest of the vector, so that the separate curves for X and Y
    // of a node do not undo each other.
    const auto with = [value](Vec3 vector, float Vec3::* axis) {
        vector.*axis = value;
        return vector;
    };
    switch (slot.property) {
    case Property::X:
        return node->setAnchoredPosition(with(node->anchoredPosition(), &Vec3::x));
    case Property::Y:
        return node->setAnchoredPosition(with(node->anchoredPosition(), &Vec3::y));
    case Property::Turn:
        return node->setLocalRotation(with(node->localRotation(), &Vec3::z));
    case Property::TurnY:
        return node->setLocalRotation(with(node->localRotation(), &Vec3::y));
    case Property::ScaleX:
        return node->setLocalScale(with(node->localScale(), &Vec3::x));
    case Property::ScaleY:
        return node->setLocalScale(with(node->localScale(), &Vec3::y));
    case Property::Shown:
        // Only a real change is queued; pose carries it out once the other values are written.
        if (node->isShown() != (value != 0)) {
            switches_.emplace_back(slot.node, value != 0);
        }
        return;
    case Property::Picture:
        if (Picture* picture = pictureOf(slot.graphic.get())) {
            *picture = pictures_[static_cast<int>(value)];
        }
        return;
    default:
        if (float* field = slot.field()) {
            *field = value;
        }
    }
}

} // namespace engine
