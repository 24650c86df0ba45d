#pragma once

#include "grade/scaffold/App.h"

#include <deque>

namespace lessons::grade {

/// A scene's music, effects and voices, played by key. Each request cuts what its own channel was playing; a key that
/// is not in the table leaves that channel silent. While effects are switched off, a request changes nothing.
class SoundManager : public LessonComponent {
public:
    using LessonComponent::LessonComponent;

    static void describe(Schema& schema, const LessonPlan& plan);

    void playEff(std::string_view key) { play(key, plan().effects, auClipEff, auSEff); }
    void playThoai(std::string_view key) { play(key, plan().voices, auClipThoai, auSThoai); }
    void playThoai1(std::string_view key) { play(key, plan().voices1, auClipThoai1, auSThoai); }
    void playThoai2(std::string_view key) { play(key, plan().voices2, auClipThoai2, auSThoai); }
    /// As `playThoai`, but never over another clip: the voice starts once the voice channel is idle and every voice
    /// asked for this way before it has started, so none is cut and they are heard in the order asked. For a voice
    /// that is due while the lesson may still be saying another. One still waiting when its scene goes is traced as
    /// "dropped"; one whose turn comes while effects are switched off is not said.
    void playThoaiWhenIdle(std::string_view key) { playWhenIdle(key, plan().voices, auClipThoai); }
    void playThoai1WhenIdle(std::string_view key) { playWhenIdle(key, plan().voices1, auClipThoai1); }
    /// The voices that wait for the channel are not said, nor, until the scene goes, any that would have to: for a
    /// lesson that has nothing more to ask, as when its game is lost.
    void withdrawWaitingVoices() { withdrawn_ = true; }
    /// A voice of `playThoai`'s keys that still waits for its turn is not said: for a question answered meanwhile.
    void withdrawWaitingVoice(std::string_view key);
    /// A voice still sounds, or one asked for with `playThoaiWhenIdle` or `playThoai1WhenIdle` still waits for its
    /// turn.
    bool speaking() const { return !waitingVoices_.empty() || auSThoai->isPlaying(); }
    /// Starts the music from its beginning, unless it is switched off.
    virtual void playBg();
    void pauseBg() { auSBg->pause(); }
    void stopThoai() { auSThoai->stop(); }
    void stopEff() { auSEff->stop(); }

    // The clips stand in the order of the lesson's keys. The names are only notes for the scene's author.
    List<std::string> auNameEff;
    List<Sound> auClipEff;
    List<std::string> auNameThoai;
    List<Sound> auClipThoai;
    List<std::string> auNameThoai1;
    List<Sound> auClipThoai1;
    List<std::string> auNameThoai2;
    List<Sound> auClipThoai2;
    Sound auBg;
    Ref<AudioChannel> auSEff;
    Ref<AudioChannel> auSThoai;
    Ref<AudioChannel> auSBg;

private:
    void onStart() override;
    void play(std::string_view key, const SoundKeys& keys, const List<Sound>& clips, Ref<AudioChannel> channel);
    void playWhenIdle(std::string_view key, const SoundKeys& keys, const List<Sound>& clips);
    Routine awaitVoiceChannel(Sound clip);

    struct WaitingVoice {
        int turn;
        std::string clip;
        bool withdrawn = false;
    };
    std::deque<WaitingVoice> waitingVoices_; ///< The voices that wait for the channel, first the next to start.
    int nextTurn_ = 0;
    bool withdrawn_ = false;
};

} // namespace lessons::grade
