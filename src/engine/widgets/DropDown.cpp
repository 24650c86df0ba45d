/*
 * Shows the current choice in a caption and builds a sheet of tiles when another is to be picked.
 * Opening starts at the page that holds the choice, and paging destroys the sheet and builds a new
 * one. A tapped tile closes the sheet and then chooses, which sets the caption and emits the
 * change. Hiding the control or replacing its options removes the sheet too.
 */
#include "engine/widgets/DropDown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Button.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(DropDown, "DropDown");

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 6;
constexpr int kPerPage = kColumns * kRows;
constexpr int kAboveEverything = 30000;

constexpr Vec2 kTileSize{248, 68};
constexpr Vec2 kTileStep{258, -76};
// The columns lie at x = -387, -129, 129 and 387, evenly about the middle, and the rows run from y
// = 195 down to -185, above the footer.
constexpr Vec2 kFirstTile{-387, 195};
constexpr float kTileBorder = 28;
constexpr Vec2 kFooterTileSize{180, 56};
constexpr float kFooterY = -260;

constexpr Color kSheet{0.12F, 0.51F, 0.81F};
constexpr Color kInk{0.23F, 0.16F, 0.29F};
constexpr Color kFaintInk{0.4F, 0.4F, 0.54F};
constexpr Color kPlainTile{1, 1, 1};
constexpr Color kChosenTile{1, 0.91F, 0.54F};
constexpr Color kFooterTile{0.7F, 0.89F, 1};

struct TextStyle {
    float fontSize;
    Color color;
    float y;
    float width;
};

constexpr TextStyle kHeading{36, kPlainTile, 264, 900};
constexpr TextStyle kOnlyLine{24, kInk, 0, 224};
constexpr TextStyle kTitleLine{23, kInk, 11, 224};
constexpr TextStyle kSecondLine{15, kFaintInk, -17, 224};

void addText(Node& parent, std::string text, const TextStyle& style) {
    Node& node = Node::create("Text", parent);
    node.setSize({style.width, 0});
    node.setLocalPosition({0, style.y});
    Label& label = node.add<Label>();
    label.fontSize = style.fontSize;
    label.wrap = false;
    label.color = style.color;
    label.setText(std::move(text));
}

} // namespace

void DropDown::describe(Schema& schema) {
    Control::describe(schema);
    schema.required("caption", &DropDown::caption);
    schema.optional("options", &DropDown::options_);
    schema.optional("heading", &DropDown::heading);
    schema.optional("tile", &DropDown::tile);
    schema.optional("value", &DropDown::chosen_);
}

void DropDown::setOptions(List<std::string> options, List<std::string> titles) {
    // Open tiles hold indices into the old options, so they go first.
    close();
    titles_ = std::move(titles);
    options_ = std::move(options);
    // The choice is reset without emitting `changed`.
    chosen_ = 0;
    caption->setText(chosenText());
}

std::string DropDown::chosenText() const {
    // The index may come from a scene and lie outside the options, or there may be none.
    return options_.hasIndex(chosen_) ? options_[chosen_] : "";
}

void DropDown::choose(int index) {
    // Choosing the current option again emits nothing.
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
    open();
}

void DropDown::open() {
    if (canAct() && !options_.empty()) {
        // With 24 tiles to a page, choice 30 opens page 1, the second one.
        showPage(options_.hasIndex(chosen_) ? chosen_ / kPerPage : 0);
    }
}

void DropDown::showPage(int page) {
    close();
    sheet_ = Node::create("Options");
    sheet_->add<Canvas>().order = kAboveEverything;
    sheet_->add<Image>().color = kSheet;
    // The sheet is itself a button, behind the tiles, and closes without choosing.
    sheet_->add<Button>().tapped.connect(this, [this] { close(); });

    // Rounds up: 50 options make (50 + 23) / 24 = 3 pages, and the last shows 50 - 48 = 2 tiles.
    const int pages = (options_.count() + kPerPage - 1) / kPerPage;
    addText(*sheet_, pages > 1 ? concat(heading, "   ", page + 1, " / ", pages) : heading, kHeading);
    for (int place = 0; place < std::min(kPerPage, options_.count() - page * kPerPage); ++place) {
        const int row = place / kColumns;
        const Vec2 cell{static_cast<float>(place % kColumns), static_cast<float>(row)};
        addOption(page * kPerPage + place, kFirstTile + kTileStep * cell);
    }
    addFooter(page, pages);
}

void DropDown::addOption(int index, Vec2 position) {
    const Color color = index == chosen_ ? kChosenTile : kPlainTile;
    Node& option = addTile(options_[index], position, kTileSize, color, [this, index] {
        // Closed before choosing, so that a listener to `changed` may open the list again without
        // having it closed afterwards.
        close();
        choose(index);
    });
    // There may be fewer titles than options; an option without one has its own text as the only
    // line, larger and centred.
    if (titles_.hasIndex(index)) {
        addText(option, titles_[index], kTitleLine);
    }
    addText(option, options_[index], titles_.hasIndex(index) ? kSecondLine : kOnlyLine);
}

void DropDown::addFooter(int page, int pages) {
    const auto add = [this](const char* name, const char* text, float x, std::function<void()> onTap) {
        addText(addTile(name, {x, kFooterY}, kFooterTileSize, kFooterTile, std::move(onTap)), text, kOnlyLine);
    };
    add("Close", "Close", 0, [this] { close(); });
    if (pages > 1) {
        // Paging wraps round. Adding `pages` keeps the left side from going negative: from page 0
        // of 3, (0 + 3 - 1) % 3 gives 2.
        add("PreviousPage", "Back", -kTileStep.x, [this, page, pages] { showPage((page + pages - 1) % pages); });
        add("NextPage", "More", kTileStep.x, [this, page, pages] { showPage((page + 1) % pages); });
    }
}

Node& DropDown::addTile(std::string name, Vec2 position, Vec2 size, Color color, std::function<void()> onTap) {
    Node& node = Node::create(std::move(name), sheet_);
    node.setSize(size);
    node.setLocalPosition(position);
    Image& image = node.add<Image>();
    image.color = color;
    image.picture = tile;
    // The border belongs to the picture, so a plain tile has none.
    image.border = tile ? kTileBorder : 0;
    node.add<Button>().tapped.connect(this, std::move(onTap));
    return node;
}

void DropDown::close() {
    if (sheet_) {
        sheet_->destroy();
    }
    sheet_ = nullptr;
}

} // namespace engine
