/*
 * Poses the characters of a label afresh on each late frame, from the time elapsed. play copies a
 * slot and rewinds the time; onLateFrame then works out each character's share of its move, which
 * poseAt turns into scale, offset and alpha. Once the last character has arrived, stop clears the
 * poses.
 */
#include "engine/animation/TextEffect.h"

#include "engine/base/Text.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kWaveEms = 0.35F;
constexpr float kDropEms = 1.2F;
constexpr float kDropFadeShare = 0.25F;

/// `share` is how far the character has come: below 0 it has not started, and at 1 it has arrived.
LetterPose poseAt(TextEffect::Style style, float share, float fontSize) {
    const float way = std::clamp(share, 0.0F, 1.0F);
    LetterPose pose;
    switch (style) {
    case TextEffect::Style::Pop:
        pose.scale = eased(Ease::OutBack, way);
        break;
    case TextEffect::Style::Wave:
        // Half a sine wave: the offset starts and ends at 0 and peaks halfway, at 14 for a font
        // size of 40.
        pose.offset.y = std::sin(way * kPi) * kWaveEms * fontSize;
        break;
    case TextEffect::Style::Typewriter:
        // Tests the unclamped share, because `way` is 0 both before the start and at it.
        pose.alpha = share < 0 ? 0 : 1;
        break;
    case TextEffect::Style::Fade:
        pose.alpha = way;
        break;
    case TextEffect::Style::Drop:
        pose.offset.y = (1 - eased(Ease::OutBounce, way)) * kDropEms * fontSize;
        pose.alpha = std::min(way / kDropFadeShare, 1.0F);
        break;
    }
    return pose;
}

} // namespace

ENGINE_COMPONENT(TextEffect, "TextEffect");

void TextEffect::Slot::describe(Schema& schema) {
    schema.optional("style", &Slot::style).choices("pop wave typewriter fade drop");
    schema.optional("seconds", &Slot::seconds);
    schema.optional("stagger", &Slot::stagger);
    schema.optional("longest", &Slot::longest);
}

void TextEffect::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("slots", &TextEffect::slots);
    schema.optional("playOnShow", &TextEffect::playOnShow);
    schema.operation("playTextEffect", &TextEffect::play);
}

void TextEffect::play(int slot) {
    if (slots.hasIndex(slot)) {
        playing_ = slots[slot];
        elapsed_ = 0;
    }
}

void TextEffect::stop() {
    playing_.reset();
    if (const Ref<Label> label = get<Label>()) {
        label->letterPoses.clear();
    }
}

void TextEffect::onShow() {
    if (playOnShow) {
        play();
    }
}

void TextEffect::onLateFrame() {
    if (!playing_) {
        return;
    }
    const Ref<Label> label = get<Label>();
    const int count = label ? characters(label->plainText()).count() : 0;
    const float gaps = static_cast<float>(std::max(count - 1, 1));
    // With 61 characters and a `longest` of 1.2, the 60 gaps shrink from 0.05 to 0.02 seconds
    // each.
    const float stagger = std::min(playing_->stagger, playing_->longest / gaps);
    // The lower bound keeps a slot of 0 seconds from dividing by zero below.
    const float seconds = std::max(playing_->seconds, kFrameSeconds);
    // A missing label also gives a count of 0, so `label` is set from here on.
    if (count == 0 || elapsed_ >= stagger * gaps + seconds) {
        stop();
        return;
    }
    label->letterPoses.clear();
    for (int index = 0; index < count; ++index) {
        const float share = (elapsed_ - stagger * static_cast<float>(index)) / seconds;
        label->letterPoses.push_back(poseAt(playing_->style, share, label->fontSize));
    }
    // Added after posing, so that the first frame shows the very start of the effect.
    elapsed_ += gameClock().frameSeconds();
}

} // namespace engine
