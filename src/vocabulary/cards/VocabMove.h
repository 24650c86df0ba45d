#pragma once

#include "vocabulary/cards/Entrance.h"

namespace lessons {

/// A card of the touch-card lesson. Its picture makes an entrance, or its video plays; then its word appears and is
/// read aloud, and the card asks for the hand hint. Its steps run on after the child has left it.
class VocabMove final : public Component {
public:
    static void describe(Schema& schema);

    /// The whole sequence, each time the card becomes the present one.
    void Begin();
    /// The voice, the reading and the video once more.
    void readRepeat();
    /// With `isShow`, the hand hint follows the reading.
    void read(bool isShow);
    void callTween(int style, List<Ref<Node>> rects, std::function<void()> completion);
    static void endMove(const List<Ref<Node>>& rects, const std::function<void()>& completion, Vec3 home);
    void playSound(Sound clip);

    // For the card's own animations and buttons.
    void createEffects();
    void showEffect();
    void soundText();
    void soundBoom() { playSound(sounds[kEntranceSound]); }
    void soundOnMove() { playSound(sounds[kTouchSound]); }
    void soundOnStartVideo() { playSound(sounds[kVoice]); }

    Ref<AudioChannel> audioSound;
    List<Sound> sounds;      ///< The voice, the touch, the entrance, and optionally one for the text.
    List<Ref<Node>> animals; ///< The picture, then optionally the word and a second picture.
    int typeMove = 0;        ///< The entrance style: one of `LearnEvent`'s.
    float speed = 0.2F;      ///< Seconds of one beat of the entrance.
    Ease ProTween = Ease::InOutBack;
    Ref<Node> starpop;
    bool isResources = false; ///< The touch and the entrance use the packaged sounds.
    bool isMute = false;      ///< Of the star pop.

private:
    enum SoundIndex { kVoice, kTouchSound, kEntranceSound, kTextSound };

    void onCreate() override;

    void setBegin();
    void showImage();
    void showText();
    void readSoundImage();
    void showDestroy();
    static void showHand();
    void flash();

    Entrance entrance_;
    Tween toEntrance_; ///< The wait for the picture's entrance, which a card shown again begins afresh.
};

} // namespace lessons
