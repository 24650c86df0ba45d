#include "lessons/movers2flyers1/Flyers01_20V1.h"

namespace lessons::flyers01_20v1 {

namespace {
constexpr float kReplySeconds = 6;
const std::string kFirstDots(11, '.');
const std::string kSecondDots(9, '.');
} // namespace

ENGINE_COMPONENT(Flyers01_20V1, "Flyers01_20V1");

Flyers01_20V1::Flyers01_20V1()
    : Flyers01_20({.secondWordSeconds = config::Delay, .readsTwice = false, .replyAfterReading = kReplySeconds}) {}

void Flyers01_20V1::showQuestion(int asked) {
    Flyers01_20::showQuestion(asked);
    wordFirst = content().btnWords[asked];
    wordsecond = texts().clipOne[asked];
    wordYes = content().contents[asked];
    // Only the words as they stand in lower case are dotted out, so a capital keeps a word in sight.
    wordResult = replaceAll(replaceAll(wordYes, lowerCase(wordFirst), kFirstDots), lowerCase(wordsecond), kSecondDots);
    write(kLeadText, wordResult);
}

void Flyers01_20V1::resetGame() {
    Flyers01_20::resetGame();
    itemGame(kSecondBoard).setLocalScale(1);
    hide({kPanel});
    write(kLeadText, wordResult);
}

void Flyers01_20V1::landSecondWord(const std::string& word) {
    Flyers01_20::landSecondWord(word);
    write(kLeadText, replaceAll(wordYes, lowerCase(wordsecond), kSecondDots));
    itemGame(kSecondBoard).setLocalScale(0);
    show({kPanel});
}

void Flyers01_20V1::chooseEnding(const Node& choice) {
    write(kLeadText, wordYes);
    hide({kPanel});
    Flyers01_20::chooseEnding(choice);
}

} // namespace lessons::flyers01_20v1
