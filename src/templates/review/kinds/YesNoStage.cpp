/*
 * Runs a yes-or-no question, from drawing its text to reading out the answer ball that arrives.
 * beginQuestion draws the intended answer, drawQuestionText may turn it into a yes, and kick and
 * goOn rely on the result, so they must follow in that order. kick lets the fitting ball roll,
 * receive takes its arrival, and goOn moves to the next question or to the pictures.
 */
#include "templates/review/kinds/YesNoStage.h"

#include "effects/balls/throws.h"
#include "templates/review/PreStarters01U08.h"

namespace lessons::review {

void YesNoStage::addAnswer() const {
    const List<std::string>& texts = game_.data().wordClip[0].clipThree;
    for (int clip = 0; clip < texts.count(); ++clip) {
        // An older entry with this text goes first, so repeated calls add no duplicates, and of
        // equal texts the last clip counts.
        std::erase_if(game_.soundAnswers, [&](const TableEntry<int>& entry) { return entry.key == texts[clip]; });
        game_.soundAnswers.push_back({texts[clip], clip});
    }
}

void YesNoStage::hideYesNo(bool isview) const {
    game_.after(config::Sleep, [this, isview] {
        for (const Ref<Node>& button : game_.data().YesNo) {
            button->setShown(isview);
            if (isview) {
                button->setLocalPosition(button->get<ItemClick>()->oldPos);
            }
        }
    });
}

void YesNoStage::beginQuestion() {
    _isDropBall = true;
    hasAnswer_ = false;
    RDIsChoin = ShuffleArray::randomBoolean();
}

std::string YesNoStage::questionFrom(int index) const {
    const wordByClip& words = game_.data().wordClip[0];
    const std::string& sentence = game_.data().contentAnswer[index];
    // With clipTwo "It is" and clipOne "Is it", "It is a cat." becomes "Is it a cat?".
    return replaceAll(replaceAll(sentence, words.clipTwo[index], words.clipOne[game_.question()]), ".", "?");
}

std::string YesNoStage::drawQuestionText() {
    _contentYes = questionFrom(game_.question());
    if (!RDIsChoin) {
        for (const int index : ShuffleArray::createList(game_.data().contents.count())) {
            // Another index can give the very same question, which would make "no" a wrong answer.
            if (std::string other = questionFrom(index); other != _contentYes) {
                return other;
            }
        }
        // No differing question exists, so the true one is asked and the answer has to be yes.
        RDIsChoin = true;
    }
    return _contentYes;
}

void YesNoStage::motipGame() const {
    const Data& data = game_.data();
    if (!data.YesNo.empty()) {
        hideYesNo(true);
        const std::string subject = lowerCase(data.wordClip[0].clipTwo[game_.question()]);
        data.YesNo[0]->child(0).get<Label>()->setText(concat("Yes, ", subject, "."));
        data.YesNo[1]->child(0).get<Label>()->setText(concat("No, ", subject, "n't."));
    }
    parkEach(data.images);
}

void YesNoStage::kick(Node& ball) {
    if (!game_.waitsForAnswer() || hasBallRolled()) {
        return;
    }
    if (itemClickId(ball) == (RDIsChoin ? "Yes" : "No")) {
        ball.get<DotBall>()->begin();
        _isDropBall = false;
    } else {
        // The wrong ball only disappears; the answer is not taken, and the other ball can still be
        // tapped.
        ball.hide();
    }
}

void YesNoStage::receive(const Node& answer) {
    // The flag is tested first, so that after a no a late ball cannot take the answer meant for
    // the pictures.
    if (hasAnswer_ || !game_.takeAnswer()) {
        return;
    }
    hasAnswer_ = true;
    const Ref<Label> caption = answer.childCount() > 0 ? answer.child(0).get<Label>() : nullptr;
    const std::string label = caption ? caption->text() : "";
    game_.bubble().callSub(label);
    if (const int* clip = game_.soundAnswers.find(label)) {
        game_.playOnAnyEffectChannel(game_.bank().clipThree[*clip]);
    }
    game_.after(config::CHANGE, [this, label] {
        hideYesNo(false);
        game_.bubble().callSub(label);
    });
    // Follows the second caption by config::MOVE, so the two do not fall together.
    game_.after(config::CHANGE + config::MOVE, [this] { goOn(); });
}

void YesNoStage::goOn() {
    if (RDIsChoin) {
        game_.changeScene();
        return;
    }
    if (game_.isSub) {
        game_.bubble().callSub(game_.data().wordClip[0].clipTwo[game_.question()] + game_.subcontent);
    }
    game_.after(config::MOVE, [this] { game_.oneClick(0, game_.answer()); });
}

} // namespace lessons::review
