#pragma once

#include "core/Prelude.h"

namespace lessons::older {

/// The help button and its popup, whose buttons also start and replay a lesson by naming events on its bus. Each
/// lesson binds its own operations and names its own events.
class IntroRelay : public Component {
public:
    Ref<Node> btnIntro; ///< Opens the popup.
    Ref<Node> popup;    ///< Hidden from creation until the button is tapped.

protected:
    /// Declares the two nodes, the popup under the field name that the lesson's scene uses.
    static void describeWith(Schema& schema, const char* popupField);

    /// Shows the popup in place of its button; then names the event, if any.
    void openWith(std::string_view event);
    void closeWith(std::string_view event);

private:
    void onCreate() override;
};

/// The relay of the lessons whose popup is `popupWindow` and whose buttons call `openIntro`, `closeExit`, `startGame`
/// and `replayGame`; each names the event that its lesson gives it.
class StartRelay : public IntroRelay {
public:
    struct Events {
        const char* open;
        const char* close;
        const char* start;
        const char* replay;
    };

    static void describe(Schema& schema);

    void openIntro() { openWith(events_.open); }
    void closeExit() { closeWith(events_.close); }
    void startGame();
    void replayGame();

protected:
    explicit StartRelay(Events events) : events_(events) {}
    /// After the replay has been asked for.
    virtual void onReplay() {}

private:
    Events events_;
};

/// Grows a little under the pointer. When the pointer leaves, it shrinks back and names "rollOverSound".
class HoverButton : public Component {
public:
    static constexpr float kGrown = 1.1F;
    static constexpr float kSeconds = 0.5F;

protected:
    /// Whether it answers the pointer now.
    virtual bool hovers() const { return true; }
    /// The scale that it grows from and returns to.
    virtual Vec3 restScale() const { return Vec3::all(1); }
    /// Its moves take the lessons' gentle ease; otherwise they are even.
    bool eases = false;

private:
    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;
    void scaleTo(Vec3 scale);
};

} // namespace lessons::older
