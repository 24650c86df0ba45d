/*
 * Gathers the small helpers that the scene games share for sound, pictures, buttons, tweens and
 * the canvas. They keep no state of their own, and sound goes through the one SoundManagerHalk
 * instance, which has to exist first. The button and picture helpers use the component they look
 * up at once, so the node must already carry it.
 */
#include "minigames/scenegames/services.h"

#include "core/sound/SoundManagerHalk.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"

namespace lessons::scenegames {

void play(Effect effect) {
    SoundManagerHalk::instance->PlayFxSound(static_cast<int>(effect));
}

Sound clipOf(Effect effect) {
    const List<Sound>& clips = SoundManagerHalk::instance->clipFx;
    const int place = static_cast<int>(effect);
    return clips.hasIndex(place) ? clips[place] : Sound();
}

void say(const Sound& clip) {
    SoundManagerHalk::instance->PlayClip(clip);
}

void showPicture(Node& node, const Picture& picture) {
    Image& image = *node.get<Image>();
    image.picture = picture;
    image.sizeToPicture();
}

void whenTapped(Node& button, Component& owner, std::function<void()> call) {
    Signal<>& tapped = button.get<Button>()->tapped;
    // Without this, a repeated call would stack handlers and one tap would run them all.
    tapped.disconnect(owner);
    tapped.connect(owner, std::move(call));
}

void enableButton(Node& button, bool enabled) {
    button.get<Button>()->interactable = enabled;
}

Tween wiggle(Node& node, float degrees, float swingSeconds) {
    constexpr int kSwings = 4;
    if (tween::isTweening(node)) {
        return {};
    }
    // Each repeat is one swing, so four go out, back, out and back. An odd count would leave the
    // node tilted.
    return tween::rotateZ(node, degrees, swingSeconds).pingPong().repeat(kSwings);
}

Tween popUp(Node& overlay, const Picture& picture, float seconds) {
    overlay.show();
    overlay.child(0).get<Image>()->picture = picture;
    return tween::scale(overlay.child(0), 1, seconds);
}

Routine putAway(Ref<Node> overlay, float seconds) {
    // A popUp that is still growing would work against the shrinking.
    tween::cancel(overlay->child(0));
    const Tween shrinking = tween::scale(overlay->child(0), 0, seconds);
    co_await waitUntil([shrinking] { return !shrinking.isActive(); });
    overlay->hide();
}

Canvas& sceneCanvas() {
    return *scenes().active().root().findBelow<Canvas>();
}

Skeleton& createMascot(std::string_view name, Node& parent) {
    return *packaged::findTemplate(name).instantiate(parent).findBelow<Skeleton>();
}

void fitToScreen(Canvas& canvas, Vec2 screen) {
    const float shape = screen.x / screen.y;
    if (shape < kWideScreen) {
        // With a 16:9 kScreenSize, a 4:3 screen multiplies the height by about 1.33, which keeps
        // height times shape, the visible width, as it was.
        canvas.height *= kScreenSize.x / kScreenSize.y / shape;
    }
}

} // namespace lessons::scenegames
