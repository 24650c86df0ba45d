#pragma once

#include "grade/scaffold/controllers.h"
#include "grade/shop/ShopGuest.h"

namespace lessons::grade {

struct ShopPlaySettings {
    List<std::string> words; ///< What the guests ask for. The first goods on the counter are the first of these.
    float goodsGrowth = config::Delay;
    float goodsFirstAfter = 0;
    bool goodsSoundOnArrival = false; ///< Each of the goods plays its sound when it has grown.
    float walkInAfter = 0.3F;
    float walkInSeconds = config::MOVE;
    float flightSeconds = config::Delay; ///< Of the sold thing, to the guest.
    bool moneyFallsInPlace = false;      ///< The money drops a moment later, in its own space, not to the world's y.
    float walkOutSeconds = config::Delay;
    bool arrivalSoundOnWayOut = false; ///< The next guest's sound plays while this one walks out.
    float endAfterLastSale = 0;        ///< From the sale's pause to the ending.
};

/// A shop: guest after guest walks in and asks for one of the words. The child answers Yes and taps the thing when the
/// counter has it, and No when it has not. A wrong No, or taking anything when the shop has none, costs a heart; the
/// last heart loses the game. After the last guest the ending follows.
class ShopPlay : public PlayController {
public:
    static constexpr int kHearts = 4;

    static void describe(Schema& schema);

    void playGame();
    void oncompleteRun();
    void onClickYes() override;
    void onClickNo() override;
    void onClickItem(Button& pressed) override;
    /// The guest leaves, once a request.
    void runOut();
    void activeDo(bool on);
    void completeDo();
    void showFail();
    void showWin(Button& sold);
    void oncompleteWin();
    void showAgain();
    void oncompleteRunOut();
    void onPlayMask();

    Ref<Node> mcLife; ///< Not read.
    Ref<Node> mcMonney;
    List<std::string> arrWord;
    SoundKeys arrThoai;  ///< Each word's question, in the first guests' voice.
    SoundKeys arrThoai1; ///< The same, in the other voice.
    List<Ref<Node>> arrDo;
    List<Ref<Node>> arrNguoi;
    List<Ref<Node>> arrLife; ///< The last is lost first.
    int index = 0;           ///< The request.
    int indexHum = 0;        ///< Whose turn it is.
    int count = 0;           ///< Goods that have grown.
    Ref<Node> currentG;
    Ref<Button> currentActive;
    int life = kHearts;
    float xmc = 0;
    float ymc = 0;

protected:
    ShopPlay(App& app, MarkTimes markTimes, ShopPlaySettings settings)
        : PlayController(app, markTimes), settings_(std::move(settings)) {}

    /// The bubble's words for a request of that word.
    virtual std::string question(int word) const = 0;
    /// Whether that guest speaks with the second voice.
    virtual bool speaksSecondSet(int guest) const = 0;
    /// The ending after `config::CHANGE`.
    void endSoon() { performAfter("sence3", config::CHANGE); }

private:
    void onStart() override;

    int word() const { return (*app().LIST_FINAL)[index]; }
    bool shopHas(int word) const { return word < arrDo.count(); }
    ShopGuest& guest() const { return *currentG->get<ShopGuest>(); }
    bool isLastRequest() const { return index + 1 == arrWord.count(); }
    /// Whether the child's answers still count: the game is not lost, and the present request has not ended.
    bool takesAnswers() const { return life > 0 && !requestEnded_; }

    ShopPlaySettings settings_;
    bool requestEnded_ = false;
};

/// The shopkeeper wins or loses, and a win is reported to the host.
class ShopEnding : public EndingController {
public:
    static constexpr float kReplayGrowsAfter = 1.4F;

    static void describe(Schema& schema);

    Ref<Node> hum; ///< The shopkeeper, with the figures "win" and "lose".

protected:
    using EndingController::EndingController;

    void onStart() override;
    /// What else the ending shows for the result.
    virtual void showResult(bool /*won*/) {}
};

} // namespace lessons::grade
