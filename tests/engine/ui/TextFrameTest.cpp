/*
 * Checks that a bubble's pictures are shown exactly while its label has something to read. Each
 * test changes the text or the pictures, lets a frame pass or shows the bubble again, and looks at
 * the pictures of both the bubble and its tail.
 */
#include "engine/ui/TextFrame.h"

#include "engine/draw/DrawnWorld.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

/// A bubble: a picture with a tail below it, and its label.
class TextFrames : public DrawnWorld {
protected:
    TextFrames() {
        bubble.add<Image>();
        tail.add<Image>();
        label.fontSize = 20;
        // Added once both pictures are there; the frame run next lets it hide them, as the label
        // is still empty.
        bubble.add<TextFrame>();
        runFrames(1);
    }

    bool framed() const { return bubble.get<Image>()->isEnabled() && tail.get<Image>()->isEnabled(); }
    // Not the opposite of framed(): with only one of the two pictures on, both are false.
    bool unframed() const { return !bubble.get<Image>()->isEnabled() && !tail.get<Image>()->isEnabled(); }

    // The order of these fields matters: the label and the tail are placed in the bubble, and
    // become its children 0 and 1.
    Node& bubble = place(canvas, "bubble", {}, {200, 80});
    Label& label = place(bubble, "label").add<Label>();
    Node& tail = place(bubble, "tail");
};

TEST_F(TextFrames, TheFrameIsDrawnOnlyAroundSomethingToRead) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"   ", false},
        {"\n", false},
        {" \t \n ", false},
        {"\u00a0", false},
        {"<b></b>", false},
        {"<color=red> </color><size=40>\n</size>", false},
        {"\u200b", false},
        {"é", true},
        {" a ", true},
        {"<b>.</b>", true},
    };
    // The label stays the same throughout, so each case also starts from the state the one before
    // it left.
    for (const auto& [text, shows] : cases) {
        label.setText(text);
        runFrames(1);
        EXPECT_TRUE(shows ? framed() : unframed()) << '"' << text << '"';
        EXPECT_TRUE(label.isEnabled()) << "the label itself is left as it is";
    }
}

TEST_F(TextFrames, ItFollowsTheTextBackAndForthAndWhileHidden) {
    EXPECT_TRUE(unframed()) << "empty at the start";
    label.setText("hello");
    runFrames(1);
    EXPECT_TRUE(framed());
    label.setText("");
    runFrames(1);
    EXPECT_TRUE(unframed()) << "it hides again when the text is cleared";
    label.setText("again");
    runFrames(1);
    EXPECT_TRUE(framed());

    bubble.hide();
    label.setText(" ");
    bubble.show();
    // No frame has run since the text changed, so showing the bubble must itself bring the
    // pictures up to date.
    EXPECT_TRUE(unframed()) << "from the moment it is shown";
    bubble.hide();
    label.setText("back");
    bubble.show();
    EXPECT_TRUE(framed());
}

TEST_F(TextFrames, AnEmptyFrameStaysHiddenWhateverElseSwitchesItsGraphicsOn) {
    // Switched on from outside with the text unchanged, so watching the text alone would leave the
    // tail visible.
    tail.get<Image>()->setEnabled(true);
    place(bubble, "added").add<Image>();
    runFrames(1);
    EXPECT_TRUE(unframed());
    EXPECT_FALSE(bubble.child(2).get<Image>()->isEnabled()) << "a graphic added while it is empty";
    label.setText("now");
    runFrames(1);
    EXPECT_TRUE(framed());
}

} // namespace
} // namespace engine
