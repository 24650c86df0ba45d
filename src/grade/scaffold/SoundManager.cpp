/*
 * Plays effects, voices and music on a channel for each kind, subject to the app's sound switches.
 * Plain requests go through play, which cuts the clip before. Voices that must not cut another
 * start at once or wait in waitingVoices_, a routine for each, and the front one starts when the
 * voice channel falls silent.
 */
#include "grade/scaffold/SoundManager.h"

#include "core/sound/WaitingClip.h"

namespace lessons::grade {

void SoundManager::describe(Schema& schema, const LessonPlan& plan) {
    schema.rank(Rank::Service);
    schema.optional("auNameEff", &SoundManager::auNameEff);
    schema.required("auClipEff", &SoundManager::auClipEff);
    schema.optional("auNameThoai", &SoundManager::auNameThoai);
    schema.optional("auClipThoai", &SoundManager::auClipThoai);
    if (!plan.voices1.empty()) {
        schema.optional("auNameThoai1", &SoundManager::auNameThoai1);
        schema.optional("auClipThoai1", &SoundManager::auClipThoai1);
    }
    if (!plan.voices2.empty()) {
        schema.optional("auNameThoai2", &SoundManager::auNameThoai2);
        schema.optional("auClipThoai2", &SoundManager::auClipThoai2);
    }
    schema.required("auBg", &SoundManager::auBg);
    schema.required("auSEff", &SoundManager::auSEff);
    schema.required("auSThoai", &SoundManager::auSThoai);
    schema.required("auSBg", &SoundManager::auSBg);
    schema.operation("playThoai", &SoundManager::playThoai);
}

void SoundManager::onStart() {
    playBg();
    auSThoai->loop = false;
    auSEff->loop = false;
}

void SoundManager::playBg() {
    if (app().EFFECT_SOUND_BG) {
        auSBg->loop = true;
        auSBg->playClip(auBg);
    }
}

void SoundManager::play(std::string_view key, const SoundKeys& keys, const List<Sound>& clips,
                        Ref<AudioChannel> channel) {
    if (!app().SOUND_ENABLE) {
        return;
    }
    channel->stop();
    if (const int position = keys.indexOf(key); position >= 0) {
        channel->playClip(clips[position]);
    }
}

void SoundManager::playWhenIdle(std::string_view key, const SoundKeys& keys, const List<Sound>& clips) {
    const int position = keys.indexOf(key);
    if (!app().SOUND_ENABLE || position < 0) {
        return;
    }
    // An idle channel alone is not enough: between two clips the queue may still hold a voice,
    // which this one would overtake.
    if (waitingVoices_.empty() && !auSThoai->isPlaying()) {
        auSThoai->playClip(clips[position]);
    } else if (!withdrawn_) {
        run(awaitVoiceChannel(clips[position]));
    }
}

void SoundManager::withdrawWaitingVoice(std::string_view key) {
    if (const int position = plan().voices.indexOf(key); position >= 0) {
        for (WaitingVoice& voice : waitingVoices_) {
            // Marked rather than erased, because the waiting routine still looks up its own entry
            // by turn and removes it itself.
            voice.withdrawn |= voice.clip == auClipThoai[position].name();
        }
    }
}

Routine SoundManager::awaitVoiceChannel(Sound clip) {
    WaitingClip waiting(clip.name(), auSThoai->node().name());
    const int turn = nextTurn_++;
    waitingVoices_.push_back({turn, clip.name()});
    // Its turn goes however the routine ends, so that a routine stopped with its node holds up none after it.
    struct Leave {
        std::deque<WaitingVoice>& queue;
        int turn;
        ~Leave() {
            std::erase_if(queue, [this](const WaitingVoice& voice) { return voice.turn == turn; });
        }
    } leave{waitingVoices_, turn};
    // Looked up afresh on each use, since adding to or erasing from a deque invalidates its
    // iterators.
    const auto mine = [this, turn] { return std::ranges::find(waitingVoices_, turn, &WaitingVoice::turn); };
    // With turns 4 and 5 waiting, 5 starts after 4 has left the queue and its clip has ended, but
    // a withdrawn 5 stops waiting without regard to 4.
    co_await waitUntil([this, turn, mine] {
        return withdrawn_ || mine()->withdrawn || (waitingVoices_.front().turn == turn && !auSThoai->isPlaying());
    });
    waiting.settle();
    // The switch is tested again because it may have changed during the wait.
    if (!withdrawn_ && !mine()->withdrawn && app().SOUND_ENABLE) {
        auSThoai->playClip(std::move(clip));
    }
}

} // namespace lessons::grade
