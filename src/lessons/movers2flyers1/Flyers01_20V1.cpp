#include "lessons/movers2flyers1/Flyers01_20V1.h"

namespace lessons::flyers01_20v1 {

namespace {
constexpr float kReplySeconds = 6;
const std::string kFirstDots(11, '.');
const std::string kSecondDots(9, '.');
// Stand for the two words while the sentence is filled in, so that a word put in never takes the other's place.
const std::string kFirstMark = "\x01";
const std::string kSecondMark = "\x02";
} // namespace

ENGINE_COMPONENT(Flyers01_20V1, "Flyers01_20V1");

Flyers01_20V1::Flyers01_20V1()
    : Flyers01_20({.secondWordSeconds = config::Delay, .readsTwice = false, .replyAfterReading = kReplySeconds}) {}

void Flyers01_20V1::showQuestion(int asked) {
    Flyers01_20::showQuestion(asked);
    wordFirst = content().btnWords[asked];
    wordsecond = texts().clipOne[asked];
    wordYes = content().contents[asked];
    wordResult = sentenceWith(kFirstDots, kSecondDots);
    write(kLeadText, wordResult);
}

void Flyers01_20V1::resetGame() {
    Flyers01_20::resetGame();
    itemGame(kSecondBoard).setLocalScale(1);
    hide({kPanel});
    firstPut_ = kFirstDots;
    write(kLeadText, wordResult);
}

std::string Flyers01_20V1::sentenceWith(const std::string& first, const std::string& second) const {
    // Only the words as they stand in lower case are taken out, so a capital keeps a word in sight.
    const std::string marked =
        replaceAll(replaceAll(wordYes, lowerCase(wordFirst), kFirstMark), lowerCase(wordsecond), kSecondMark);
    return replaceAll(replaceAll(marked, kFirstMark, first), kSecondMark, second);
}

void Flyers01_20V1::landSecondWord(const std::string& word) {
    Flyers01_20::landSecondWord(word);
    // The sentence shows the word that the child put in, right or wrong, never the answer in its place.
    firstPut_ = word;
    write(kLeadText, sentenceWith(firstPut_, kSecondDots));
    itemGame(kSecondBoard).setLocalScale(0);
    show({kPanel});
}

void Flyers01_20V1::chooseEnding(const Node& choice) {
    write(kLeadText, sentenceWith(firstPut_, labelOf(choice).text()));
    hide({kPanel});
    Flyers01_20::chooseEnding(choice);
}

} // namespace lessons::flyers01_20v1
