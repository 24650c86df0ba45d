#pragma once

#include "engine/events/Signal.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Control.h"

namespace engine {

/// One choice of many. A tap spreads the options over the stage, a page at a time, as tiles named after their texts,
/// with "PreviousPage" and "NextPage" below them. A tap beside the tiles leaves the choice as it is.
class DropDown final : public Control {
public:
    static void describe(Schema& schema);

    const List<std::string>& options() const { return options_; }
    /// Chooses the first of them.
    void setOptions(List<std::string> options);
    int chosenIndex() const { return chosen_; }
    /// What the caption shows; empty when there are no options.
    std::string chosenText() const;
    /// An index out of range changes nothing.
    void choose(int index);

    Ref<Label> caption;
    Signal<int> changed;

private:
    void onCreate() override;
    void onHide() override;
    void onTap(const Pointer& pointer) override;

    void showPage(int page);
    void addPageButtons(int page);
    void close();

    List<std::string> options_; ///< "options" in scenes.
    int chosen_ = 0;            ///< "value" in scenes.
    Ref<Node> sheet_;
};

} // namespace engine
