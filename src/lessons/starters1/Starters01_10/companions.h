#pragma once

#include "core/sound/ThreeSourceSound.h"

namespace lessons::starters01_10 {

namespace sound {

/// The game's music, effects and sentences. Its music button silences everything, its other button the sentences.
/// The game starts the music itself.
class SManager final : public ThreeSourceSound {
public:
    SManager() : ThreeSourceSound({.scope = MuteScope::kMusicAndAll, .startsMusic = false}) {}
    static void describe(Schema& schema);
};

/// Two mute buttons over the channels of two nodes: the music button silences both, the other the spoken one.
class ControlSound final : public SoundService {
public:
    static void describe(Schema& schema);

    Ref<AudioChannel> audioContent;
    Ref<AudioChannel> bgSound;
    Ref<Node> GBContent;
    Ref<Node> GBSound;

private:
    void onStart() override;
    List<Ref<AudioChannel>> channels() const override { return {bgSound, audioContent}; }
    List<Ref<AudioChannel>> mutedByAll() const override { return {audioContent}; }
    List<Ref<AudioChannel>> mutedByMusic() const override { return channels(); }
};

} // namespace sound

/// A right and a wrong mark, one at a time.
class CheckYesNo final : public Component {
public:
    static void describe(Schema& schema);

    void deActive();
    void checkTrue();
    void checkFalse();

    Ref<Node> OYes;
    Ref<Node> ONo;

private:
    void onStart() override { deActive(); }
};

/// The start button of the first scene and the replay button of the last.
class btnButton final : public Component {
public:
    static void describe(Schema& schema);

    void beginStart();
    void replayGame();

    std::string igame;
};

/// Buttons that lead back to the first scene.
class LinkGame final : public Component {
public:
    static void describe(Schema& schema);

    void NumberGame();
    void DemoAminals();
};

/// The last scene: the answers' pictures grow in one by one, and then the host is told.
class controlFinishGame final : public Component {
public:
    static void describe(Schema& schema);

    List<Ref<Node>> listContent;

private:
    void onStart() override;
};

/// The scene names of the three parts of the lesson.
struct SceneNames {
    static constexpr const char* kStart = "Starters01_08_Start";
    static constexpr const char* kMain = "Starters01_08_main";
    static constexpr const char* kFinish = "Starters01_08_finish";
};

} // namespace lessons::starters01_10

/// The scenes' slow decorations.
namespace lessons::tweens01_10 {

/// Drifts along its own x at 100 a second, and starts again from where it began once it is 800 along.
class Runner final : public Component {
public:
    static void describe(Schema& schema);

    Vec3 distanceTraveled; ///< Its local position at the start.

private:
    void onStart() override;
    void onFrame() override;
};

/// One of four slow walks through the world, chosen by `typeMove`, which starts with the scene.
class TweenBabySlow final : public Component {
public:
    static void describe(Schema& schema);

    int typeMove = 0; ///< 0 to 3.

private:
    void onStart() override;
};

} // namespace lessons::tweens01_10
