/*
 * Makes a picking lesson's pictures appear as written words, by disabling the image and showing
 * the first child, which holds the label. Set-up and restore both put the pictures in that state,
 * and `arrive` turns the picked one back into an image. The card mark, where the scene has one,
 * then moves to the word's card, and the collected copy goes to `landed`.
 */
#include "phonics/starters/WrittenWordLesson.h"

#include "core/relays/ItemClick.h"

namespace lessons {

void WrittenWordLesson::beginSetup() {
    PickLesson::beginSetup();
    for (int word = 0; word < cardCount(); ++word) {
        showWritten(word, true);
    }
}

void WrittenWordLesson::restoreActive() {
    PickLesson::restoreActive();
    for (int word = 0; word < cardCount(); ++word) {
        showWritten(word, true);
    }
}

void WrittenWordLesson::PlayGame() {
    PickLesson::PlayGame();
    if (Node* mark = cardMark()) {
        mark->hide();
    }
}

void WrittenWordLesson::sayWord() {
    card(question()).child(kSpeaker).get<Animator>()->reset();
    PickLesson::sayWord();
}

void WrittenWordLesson::arrive(Node& item) {
    // This comes before the copy is collected, so that the copy is taken from the image and not
    // from the text.
    showWritten(question(), false);
    Node& copy = collectPicture();
    item.hide();
    if (Node* mark = cardMark()) {
        mark->setLocalPosition(card(question()).localPosition());
    }
    landed(copy);
}

void WrittenWordLesson::showWritten(int word, bool written) {
    const Ref<Label> label = content().image.hasIndex(word) && picture(word).childCount() > 0
                                 ? picture(word).child(0).findBelow<Label>(Search::All)
                                 : Ref<Label>();
    if (!label) {
        logError("picture ", word, " has no text to write its word in");
        return;
    }
    Node& shown = picture(word);
    shown.get<Image>()->setEnabled(!written);
    shown.child(0).setShown(written);
    if (const auto click = shown.get<ItemClick>()) {
        // The text is the id that `isRight` compares, so what is read is also what is judged.
        label->setText(click->id);
    }
}

Node* WrittenWordLesson::cardMark() const {
    // The mark is optional: its absence is logged, and callers must test for null.
    if (!dataEditor->ItemGame.hasIndex(kCardMark)) {
        logError("the scene has no item ", kCardMark, " to mark a card with");
        return nullptr;
    }
    return &itemGame(kCardMark);
}

} // namespace lessons
