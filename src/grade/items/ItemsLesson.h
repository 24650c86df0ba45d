#pragma once

#include "grade/scaffold/controllers.h"

// The shopping-list lessons: the items are shown and named one by one, then the child finds those on the list on the
// shelves against the clock and puts them in the basket.
namespace lessons::grade {

/// The scaffold of such a lesson: its presentation scene is its intro, shown by "help" when embedded.
LessonPlan itemsPlan(std::string name, std::string replayCommand);

/// The title scene, with a character that walks in.
class ItemsTitle : public TitleController {
public:
    using TitleController::TitleController;

    static void describe(Schema& schema);

    Ref<Node> hum;
};

/// Names the items one by one: the bubble, the picture and the voice of each, its line added to the note, and at the
/// end the button that leads on.
class ItemsPresentation : public SceneController {
public:
    static void describe(Schema& schema);

    void showIntro();
    void playGame();
    void showText();
    void showItem(int n);
    void playThoai();

    Ref<Button> btnNext;
    Ref<Node> Osound; ///< Not read.
    Ref<Node> bong;   ///< The bubble, with a child "txt". Its first text is the scene's.
    Ref<Node> mcNote;
    List<std::string> arrWord; ///< The items' names.
    SoundKeys arrThoai;
    List<Ref<Node>> obWord;  ///< The note's lines, one an item.
    List<Ref<Node>> obItems; ///< The items' pictures.
    int count = 0;           ///< The item shown, from 0.

protected:
    /// The note comes down from `noteFrom`, above the screen.
    ItemsPresentation(App& app, List<std::string> words, Vec3 noteFrom)
        : SceneController(app), words_(std::move(words)), noteFrom_(noteFrom) {}

    void onStart() override;
    /// What a lesson brings on with the note.
    virtual void enter() {}
    /// What comes with each item beside its line on the note.
    virtual void showWithItem() {}

private:
    List<std::string> words_;
    Vec3 noteFrom_;
};

/// The finding game: a note of the items to find, a basket, a 150 s clock, and shelves that a lesson lays out. A right
/// item flies into the basket, and finding them all wins; running out of time loses.
class ItemsPlay : public PlayController {
public:
    static constexpr float kSeconds = 150;

    static void describe(Schema& schema);

    void onClickItem(Button& pressed) override;
    void onClickNote() override;
    /// The basket item of that name, or -1.
    int checkTrue(std::string_view text) const;
    void oncompleteBay(int n);
    /// "02:30" for 150, and "1:00:00" from an hour on.
    static std::string swapTime(int seconds);

    Ref<Node> mcHum;
    Ref<Node> mcTime; ///< The clock, with a child "Text".
    Ref<Node> mcNote; ///< The list of items to find.
    Ref<Button> btnNote;
    List<Ref<Node>> obDoGio;    ///< The basket's items, each named as its item and hidden until found.
    List<Ref<Label>> obTxtNote; ///< The note's line of each basket item.
    float timeRemain = kSeconds;
    int timeCurrent = 0; ///< The whole seconds shown.
    int countWin = 0;    ///< Items found.

protected:
    explicit ItemsPlay(App& app) : PlayController(app) {}

    void onStart() override;
    /// Makes the buttons that move the shelves pressable or not.
    virtual void activeArrows(bool on) = 0;
    /// Where the pressed item flies to, in its parent's space.
    virtual Vec3 flightTarget() const = 0;
    /// Takes a found item off every shelf.
    virtual void takeOff(int n) = 0;
    bool isFlying() const { return flying_ > 0; }

private:
    void onFrame() override;

    List<bool> taken_; ///< Items that are flying or found: a second tap on one is ignored.
    int flying_ = 0;
};

struct ItemsEndingSettings {
    bool groupSlides = true; ///< The characters come up from below.
};

/// After a win the happy character, the replay button and the host's report; after a time-out the other character
/// and the try-again button, without a report.
class ItemsEnding : public EndingController {
public:
    static void describe(Schema& schema);

    void startGame();

    Ref<Node> hum1;
    Ref<Node> hum2;
    Ref<Node> mcHum; ///< Holds both.
    Ref<Button> btnTryagain;

protected:
    ItemsEnding(App& app, ItemsEndingSettings settings) : EndingController(app), settings_(settings) {}

private:
    void onStart() override;

    ItemsEndingSettings settings_;
};

} // namespace lessons::grade
