#pragma once

#include "grade/bedroom/BedroomWords.h"
#include "grade/scaffold/controllers.h"

namespace lessons::grade {

struct BedroomEndingSettings {
    List<BedroomWord> words;
    float flightSeconds = 0.5F;
    float pauseSeconds = config::CHANGE; ///< From a word's last arrival to the next sentence.
    bool silhouettesGrow = false;        ///< The silhouettes grow in one by one as the scene starts.
    bool soundsOnArrival = false;        ///< A silhouette's sound plays when it lands, not as it takes off.
};

/// Furnishes the empty room word by word: each sentence is shown and spoken, and its things fly to their places.
class BedroomEnding : public EndingController, public BedroomWords {
public:
    static void describe(Schema& schema);

    void startGame();
    void showTextHum(std::string text);
    void showVat();
    /// The object's position in `arrVat`, or -1.
    int getIndex(Ref<Node> object) const { return arrVat.indexOf(object); }
    /// A word's silhouettes arrive in the order of its objects.
    void completeBay(Ref<Node> silhouette);

    Ref<Node> mcBong; ///< The speech bubble, with a child "txt".
    int index = 0;    ///< The present word.
    int cout = 0;     ///< Which of its objects arrives next.

protected:
    BedroomEnding(App& app, BedroomEndingSettings settings) : EndingController(app), settings_(std::move(settings)) {}

    void onStart() override;

private:
    BedroomEndingSettings settings_;
};

} // namespace lessons::grade
