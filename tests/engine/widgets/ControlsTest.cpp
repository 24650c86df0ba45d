/*
 * Drives a button, a progress bar, a slider, a text input and a drop-down through taps, swipes and
 * keys, as a player would, and compares what they hold with what they show. The tests share one
 * scene description, but each builds its own child from it, so nothing carries over between them.
 */
#include "engine/ui/Canvas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

// The button's tap is wired to the bar here in the scene, so the first test checks that link as
// well. The slider has no place of its own and lies in the middle of the screen, from -200 to 200.
constexpr const char* kControls = R"(
- name: Canvas
  Canvas: {height: 750}
  CanvasGroup: {}
  children:
    - name: Go
      at: [0, 300]
      size: [200, 60]
      Image: {color: "#80ff40"}
      Button: {onTap: [{target: Bar, call: setPercent, with: "42"}]}
    - {name: Bar, at: [0, 200], size: [200, 60], Image: {}, ProgressBar: {fill: ., label: Figure},
       children: [{name: Figure, size: [200, 60], Label: {}}]}
    - {name: Volume, size: [400, 60], Image: {}, Slider: {minValue: 10, maxValue: 20, fill: ., handle: Knob},
       children: [{name: Knob}]}
    - {name: Name, at: [0, -100], size: [400, 60], Label: {}, TextInput: {label: ., placeholder: Hint},
       children: [{name: Hint}]}
    - {name: Choice, at: [0, -200], size: [400, 60], Label: {}, DropDown: {caption: .}}
)";

TEST(Controls, AButtonDarkensWhileHeldAndActsOnlyWhenItMay) {
    auto child = Playtest::fixture(kControls);
    auto& button = child.get<Button>("Go");
    auto& face = child.get<Image>("Go");
    const Color resting = face.color;
    int taps = 0;
    button.tapped.connect(button, [&] { ++taps; });

    child.press("Go");
    EXPECT_LT(face.color.g, resting.g);
    // The alpha changes while the button is held, so the release must bring back the colour
    // without undoing that change.
    face.setAlpha(0.5F);
    child.release();
    EXPECT_EQ(face.color, resting.withAlpha(0.5F));
    EXPECT_EQ(child.textOf("Bar"), "42%");

    button.interactable = false;
    child.tap("Go");
    // The button is allowed again before its group is barred, so the second tap can be stopped by
    // the group alone.
    button.interactable = true;
    child.find<CanvasGroup>().interactable = false;
    child.tap("Go");
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(child.canTap("Go"));
}

TEST(Controls, AProgressBarKeepsItsValueButShowsNoMoreThanFull) {
    auto child = Playtest::fixture(kControls);
    auto& bar = child.find<ProgressBar>();
    bar.setPercent(130);
    EXPECT_EQ(bar.percent(), 130);
    EXPECT_EQ(bar.fill->fillAmount, 1);
    EXPECT_EQ(child.textOf("Bar"), "100%");
}

TEST(Controls, ASliderFollowsTheFingerAsFarAsItsEnds) {
    auto child = Playtest::fixture(kControls);
    auto& slider = child.find<Slider>();
    // 100 to the right of the middle is 300 of the slider's 400 units, or 0.75, and 10 + 0.75 * 10
    // gives 17.5.
    child.tap(kScreenSize / 2 + Vec2{100, 0});
    EXPECT_NEAR(slider.value(), 17.5, 0.01);
    EXPECT_NEAR(slider.fill->fillAmount, 0.75, 0.01);
    // Longer than the whole slider, so the value must stop at the minimum and the knob at the left
    // end, -200.
    child.swipe("Volume", {-500, 0});
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(child.node("Knob").localPosition().x, -200);
}

TEST(Controls, ATextInputTakesCharactersFromATapUntilAPressElsewhere) {
    auto child = Playtest::fixture(kControls);
    child.type("early");
    child.tap("Name");
    // Nothing has been typed into the field yet, as "early" came before the tap, so this deletes
    // from an empty text. The later one must take away the whole "à", which is more than one byte
    // in UTF-8.
    child.key(Key::Backspace);
    child.type("bé Hà");
    child.key(Key::Backspace);
    child.tap("Go");
    child.type("late");
    EXPECT_EQ(child.find<TextInput>().text(), "bé H");
    EXPECT_EQ(child.textOf("Name"), "bé H");
    EXPECT_FALSE(child.sees("Hint"));
}

TEST(Controls, ADropDownPagesThroughItsOptions) {
    auto child = Playtest::fixture(kControls);
    List<std::string> options;
    for (int i = 0; i < 200; ++i) {
        options.push_back(concat("lesson", i));
    }
    child.find<DropDown>().setOptions(options);

    child.tap("Choice");
    // Going back from the first page leads round to the last, where lesson199 is.
    child.tap("PreviousPage");
    child.tap("lesson199");
    EXPECT_EQ(child.textOf("Choice"), "lesson199");
    EXPECT_FALSE(child.sees("Options"));

    child.tap("Choice");
    // The list opens again at the page of the chosen option, the last, so going on leads round to
    // the first.
    child.tap("NextPage");
    EXPECT_TRUE(child.sees("lesson0"));
    // A tap outside the list closes it and leaves the choice as it was.
    child.tap({5, 5});
    EXPECT_FALSE(child.sees("Options"));
    EXPECT_EQ(child.find<DropDown>().chosenIndex(), 199);
}

} // namespace
} // namespace lessons
