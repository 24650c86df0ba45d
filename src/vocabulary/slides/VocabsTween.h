#pragma once

#include "core/events/ZQKEvent.h"
#include "core/text/WordHighlight.h"

namespace lessons {

/// What a slide tells its show on the `EventManager` when a text is read again.
class VOCABSEvent {
public:
    VOCABSEvent() = delete;

    static constexpr const char* PAUSE = ZQKEvent::PAUSE;         ///< The slide wants its whole time again.
    static constexpr const char* COUNTINUE = ZQKEvent::COUNTINUE; ///< Half of it will do.
};

/// A slide with one or two pictures. Each grows a little while its text is read word by word, and then gets a sound
/// icon that reads the text again.
class VocabsTween final : public Component {
public:
    static void describe(Schema& schema);

    /// The slide's sequence from its beginning, in place of one that is under way.
    void Start();
    /// The two sound icons.
    void ReadSoundOne();
    void ReadSoundTwo();

    List<Ref<Node>> images;
    List<Ref<Label>> words;
    List<Sound> sounds;
    List<float> timePlays; ///< For each text: seconds from the start of its reading until its picture shrinks back.
    Ref<AudioChannel> audioSound;
    List<Ref<Node>> soundReads; ///< The icons. Their animators have the states "normal" and "SoundRun".
    bool IsTwo = false;         ///< The second text has been read.

private:
    void onCreate() override;
    void onStart() override { Start(); }

    void beginScene();
    void readOne();
    void scaleBegin();
    void BeginReadTwo();
    void readTwo();
    void scaleEnd();
    void StopSoundNormal();
    void StopSoundNormalTwo();

    void ProcessContent(int text);
    void changeColor(int text);
    void finishEffect(int text);
    void finishTween(int text);

    bool hasSecond() const { return images.count() > 1; }
    /// Its picture, its label and its icon are as they were before any reading.
    void putToRest(int text);
    void animateIcon(int text, std::string_view state);
    void later(float seconds, std::function<void()> step);
    void cancelSteps();

    List<std::string> _Sword; ///< The texts as they were first found on the labels.
    List<WordHighlight> highlights_;
    List<Tween> scheduled_;
};

} // namespace lessons
