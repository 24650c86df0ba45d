/*
 * Reads a label aloud in colour by rebuilding its whole text at each step. readContent() saves and
 * splits the plain text, EffectWord() schedules the steps, and changeColor() moves the boundary
 * one word on. Every change goes through display(), which records what was shown so that the next
 * call can recognise it.
 */
#include "core/widgets/readContentGame.h"

#include "core/config.h"

namespace lessons {

namespace {
constexpr float kHoldSeconds = 1; ///< How long the finished sentence keeps its colour.
constexpr int kNoWord = -1;
} // namespace

ENGINE_COMPONENT(readContentGame, "readContentGame");

void readContentGame::describe(Schema& schema) {
    schema.optional("speedRead", &readContentGame::speedRead);
    schema.optional("isClear", &readContentGame::isClear);
    schema.optional("color", &readContentGame::color);
}

void readContentGame::readContent() {
    _currentText = get<Label>();
    // During a reading the label may hold this component's own colour tags. Taking them as the
    // content would split the tags into words and restore them at the end, so the plain text saved
    // earlier is kept.
    const bool showsOwnColouring = readingsUnderWay_ > 0 && _currentText->text() == displayed_;
    if (!showsOwnColouring) {
        _contents = _currentText->text();
    }
    _splitWords = split(_contents, ' ');
    if (_splitWords.count() > 1) {
        display("");
        EffectWord();
    }
}

void readContentGame::EffectWord() {
    ++readingsUnderWay_;
    _Count = 0;
    Steps reading = steps();
    for (int word = 0; word < _splitWords.count(); ++word) {
        reading.then([this] { changeColor(); }).wait(speedRead);
    }
    reading.wait(kHoldSeconds).then([this] { BackEffect(); });
}

void readContentGame::changeColor() {
    // The first step passes 0, so of three words the first gets color[0] and the other two
    // color[1].
    display(colouredUpTo(_Count++));
}

void readContentGame::BackEffect() {
    // No index is as low as -1, so every word gets color[1].
    display(colouredUpTo(kNoWord));
    after(config::Delay, [this] { finishEffect(); });
}

void readContentGame::finishEffect() {
    --readingsUnderWay_;
    display(isClear ? "" : _contents);
}

std::string readContentGame::colouredUpTo(int lastRead) const {
    std::string text;
    for (int word = 0; word < _splitWords.count(); ++word) {
        // The space puts back the separator that split() removed.
        text += concat("<color=", color[word <= lastRead ? 0 : 1], ">", _splitWords[word], " </color>");
    }
    return text;
}

void readContentGame::display(std::string text) {
    displayed_ = std::move(text);
    _currentText->setText(displayed_);
}

} // namespace lessons
