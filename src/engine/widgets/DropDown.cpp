#include "engine/widgets/DropDown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Button.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(DropDown, "DropDown");

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 8;
constexpr int kPerPage = kColumns * kRows;
constexpr int kAboveEverything = 30000;

constexpr Vec2 kTileSize{328, 52};
constexpr Vec2 kTileStep{340, -60};
constexpr Vec2 kFirstTile{-340, 250};
constexpr Vec2 kTextMargins{20, 4};
constexpr float kFontSize = 24;
constexpr float kPageButtonsY = -250;

constexpr Color kShade{0.11F, 0.16F, 0.29F, 0.92F};
constexpr Color kInk{0.17F, 0.2F, 0.33F};
constexpr Color kPlainTile{1, 1, 1};
constexpr Color kChosenTile{1, 0.85F, 0.35F};
constexpr Color kPageTile{0.6F, 0.84F, 1};

void addText(Node& parent, std::string text, Color color, Vec2 position = {}) {
    Node& node = Node::create("Text", parent);
    node.setSize(kTileSize - kTextMargins);
    node.setLocalPosition(position);
    Label& label = node.add<Label>();
    label.fontSize = kFontSize;
    label.wrap = false;
    label.color = color;
    label.setText(std::move(text));
}

Button& addTile(Node& sheet, std::string name, std::string text, Vec2 position, Color color) {
    Node& tile = Node::create(std::move(name), sheet);
    tile.setSize(kTileSize);
    tile.setLocalPosition(position);
    tile.add<Image>().color = color;
    addText(tile, std::move(text), kInk);
    return tile.add<Button>();
}

} // namespace

void DropDown::describe(Schema& schema) {
    Control::describe(schema);
    schema.required("caption", &DropDown::caption);
    schema.optional("options", &DropDown::options_);
    schema.optional("value", &DropDown::chosen_);
}

void DropDown::setOptions(List<std::string> options) {
    close();
    options_ = std::move(options);
    chosen_ = 0;
    caption->setText(chosenText());
}

std::string DropDown::chosenText() const {
    return options_.hasIndex(chosen_) ? options_[chosen_] : "";
}

void DropDown::choose(int index) {
    if (options_.hasIndex(index) && index != chosen_) {
        chosen_ = index;
        caption->setText(chosenText());
        changed.emit(index);
    }
}

void DropDown::onCreate() {
    caption->setText(chosenText());
}

void DropDown::onHide() {
    close();
}

void DropDown::onTap(const Pointer&) {
    if (canAct() && !options_.empty()) {
        showPage(options_.hasIndex(chosen_) ? chosen_ / kPerPage : 0);
    }
}

void DropDown::showPage(int page) {
    close();
    sheet_ = Node::create("Options");
    sheet_->add<Canvas>().order = kAboveEverything;
    sheet_->add<Image>().color = kShade;
    sheet_->add<Button>().tapped.connect(this, [this] { close(); });

    for (int place = 0; place < std::min(kPerPage, options_.count() - page * kPerPage); ++place) {
        const int index = page * kPerPage + place;
        const int column = place / kRows;
        const Vec2 cell{static_cast<float>(column), static_cast<float>(place % kRows)};
        const Color color = index == chosen_ ? kChosenTile : kPlainTile;
        Button& tile = addTile(*sheet_, options_[index], options_[index], kFirstTile + kTileStep * cell, color);
        tile.tapped.connect(this, [this, index] {
            close();
            choose(index);
        });
    }
    addPageButtons(page);
}

void DropDown::addPageButtons(int page) {
    const int pages = (options_.count() + kPerPage - 1) / kPerPage;
    if (pages < 2) {
        return;
    }
    addTile(*sheet_, "PreviousPage", "Back", {-kTileStep.x, kPageButtonsY}, kPageTile)
        .tapped.connect(this, [this, page, pages] { showPage((page + pages - 1) % pages); });
    addText(*sheet_, concat(page + 1, " / ", pages), kPlainTile, {0, kPageButtonsY});
    addTile(*sheet_, "NextPage", "More", {kTileStep.x, kPageButtonsY}, kPageTile)
        .tapped.connect(this, [this, page, pages] { showPage((page + 1) % pages); });
}

void DropDown::close() {
    if (sheet_) {
        sheet_->destroy();
    }
    sheet_ = nullptr;
}

} // namespace engine
