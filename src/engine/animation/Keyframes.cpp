/*
 * Ties the fields of the keyframe format to their authored names and works out how long an
 * animation lasts.
 */
#include "engine/animation/Keyframes.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kDefaultSeconds = 1;

} // namespace

void KeyTrack::describe(Schema& schema) {
    schema.optional("node", &KeyTrack::node);
    schema.optional("times", &KeyTrack::times);
    schema.optional("repeat", &KeyTrack::repeat);
    schema.optional("ease", &KeyTrack::ease).choices(kEaseNames);
    schema.optional("eases", &KeyTrack::eases).choices(kEaseNames);
    schema.optional("position", &KeyTrack::position);
    schema.optional("x", &KeyTrack::x);
    schema.optional("y", &KeyTrack::y);
    schema.optional("turn", &KeyTrack::turn);
    schema.optional("turnY", &KeyTrack::turnY);
    schema.optional("scale", &KeyTrack::scale);
    schema.optional("scaleX", &KeyTrack::scaleX);
    schema.optional("scaleY", &KeyTrack::scaleY);
    schema.optional("dx", &KeyTrack::dx);
    schema.optional("dy", &KeyTrack::dy);
    schema.optional("tilt", &KeyTrack::tilt);
    schema.optional("zoom", &KeyTrack::zoom);
    schema.optional("alpha", &KeyTrack::alpha);
    schema.optional("fill", &KeyTrack::fill);
    schema.optional("color", &KeyTrack::color);
    schema.optional("shown", &KeyTrack::shown);
    schema.optional("picture", &KeyTrack::picture);
}

void KeyEvent::describe(Schema& schema) {
    schema.required("at", &KeyEvent::at);
    schema.optional("name", &KeyEvent::name);
    schema.optional("target", &KeyEvent::target);
    schema.optional("call", &KeyEvent::call);
    schema.optional("with", &KeyEvent::with);
}

// No field is required. An entry without a length, tracks or events lasts 0 s, and its single play
// ends in the first step.
void Animation::describe(Schema& schema) {
    schema.optional("aliases", &Animation::aliases);
    schema.optional("length", &Animation::length);
    schema.optional("loop", &Animation::loop);
    schema.optional("plays", &Animation::plays);
    schema.optional("next", &Animation::next);
    schema.optional("tracks", &Animation::tracks);
    schema.optional("events", &Animation::events);
}

float Animation::seconds() const {
    // A given length wins even over keys and events that lie beyond it. Zero or less counts as not
    // given.
    if (length > 0) {
        return length;
    }
    float last = 0;
    for (const KeyTrack& track : tracks) {
        // The last time is taken for the largest, so `times` must ascend. Keys up to 0.5 with
        // `repeat` 3 need 1.5 s, and a track without times adds nothing here.
        last = std::max(last, track.times.empty() ? 0 : track.times.back() * static_cast<float>(track.repeat));
    }
    // This comes before the events so that an early one cannot squeeze keys without times: an
    // event at 0.4 leaves the length at 1 s, one at 2 makes it 2 s.
    if (last == 0 && !tracks.empty()) {
        last = kDefaultSeconds;
    }
    for (const KeyEvent& event : events) {
        last = std::max(last, event.at);
    }
    return last;
}

} // namespace engine
