#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons {

/// The child hears which colour a picture has and taps that colour; a marker then paints the picture.
class ColourLesson : public BoardLesson {
public:
    static void describe(Schema& schema);

    float MAXSCENE = 6; ///< Scenes carry it; these lessons ask once for each entry of their content.
    List<Color> _color; ///< The paint, by question.

protected:
    /// The entries of `ItemGame`.
    enum Item { kBubble = 2, kMarker = 6, kMarkerHome = 9 };

    ColourLesson();

    /// Shows and says the question, sends its bubble to that place and, later, opens the input.
    void prompt(int asked, Vec3 bubblePlace);
    /// The marker has reached the middle, and is loaded with paint.
    virtual void paint(int asked) = 0;
    /// Follows a wrong colour.
    virtual void checkFail() = 0;
    /// The child has chosen, and the verdict is about to be given.
    virtual void showVerdict(int /*asked*/, bool /*isRight*/) {}

    /// Sends the marker home, hides its paint and the bubble, and then calls `done`.
    void putMarkerAway(std::function<void()> done);
    Node& picture(int index) const { return *content().scenes[index]; }
    /// A move with a little run-up, as all things here move.
    static Tween swoop(Node& node, Vec3 to);

    static constexpr int kPaintClip = 4;

private:
    void CheckOnItemGame(Node& item) override;
    void finishGame() override;

    void loadMarker(int asked);
};

} // namespace lessons
