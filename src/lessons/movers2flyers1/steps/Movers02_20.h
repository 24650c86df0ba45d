#pragma once

#include "templates/steps/GapSentenceLesson.h"

namespace lessons {

/// A picture and a sentence that lacks its last word. The word flies in at once, and the whole sentence is read.
class Movers02_20 final : public GapSentenceLesson {
public:
    Movers02_20();

    static void describe(Schema& schema);

    float Delay = config::CHANGE; ///< Seconds from the end of a question to what comes next.
    // Scenes may set these two; they have no effect.
    int authoredFailMax = FAILMAX;
    List<std::string> currentContents;

private:
    void callSettings() override;
    void showAnswer(int question, bool wasFound) override;

    List<std::string> _resultOne; ///< The finished sentences, in the order they were asked.
    List<std::string> _resultTwo; ///< Their words, as the gap showed them.
};

/// How one question went.
struct ResultFinishMovers0220 {
    bool check = false;
    int stt = 0;
};

} // namespace lessons
