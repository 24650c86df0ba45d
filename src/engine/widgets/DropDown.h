#pragma once

#include "engine/assets/Picture.h"
#include "engine/events/Signal.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Control.h"

namespace engine {

/// One choice of many. A tap spreads the options over the stage, a page at a time, as tiles named after their texts,
/// with "PreviousPage", "Close" and "NextPage" below them. A tap beside the tiles also leaves the choice as it is.
class DropDown final : public Control {
public:
    static void describe(Schema& schema);

    const List<std::string>& options() const { return options_; }
    /// Chooses the first of them. An option with a title has it on its tile, above its own text.
    void setOptions(List<std::string> options, List<std::string> titles = {});
    int chosenIndex() const { return chosen_; }
    /// What the caption shows; empty when there are no options.
    std::string chosenText() const;
    /// An index out of range changes nothing.
    void choose(int index);
    /// What a tap does.
    void open();

    Ref<Label> caption;
    std::string heading; ///< Above the tiles.
    Picture tile;        ///< A white box with round corners, to be tinted. Without one the tiles are plain.
    Signal<int> changed;

private:
    void onCreate() override;
    void onHide() override;
    void onTap(const Pointer& pointer) override;

    void showPage(int page);
    void addOption(int index, Vec2 position);
    void addFooter(int page, int pages);
    Node& addTile(std::string name, Vec2 position, Vec2 size, Color color, std::function<void()> onTap);
    void close();

    List<std::string> options_; ///< "options" in scenes.
    int chosen_ = 0;            ///< "value" in scenes.
    List<std::string> titles_;
    Ref<Node> sheet_;
};

} // namespace engine
