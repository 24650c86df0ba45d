#pragma once

#include "core/data/DataEditorMore.h"
#include "core/data/Results.h"
#include "support/Stage.h"

namespace lessons {

/// A lesson of three items at its end, on one of the theme's end pages. Every text and clip is named after its list and
/// its place in it, so that a test can tell which one a board took.
class Ending : public Stage {
public:
    /// `page` is the keys of the end page, in flow style, and `finishes` the list of finish scenes.
    explicit Ending(std::string_view page, std::string_view finishes = "");

    /// Runs for so long, and notes each sound as "1.6 begin2: text 2* | answer 2 (0 2)": when it started, then what the
    /// bubbles show, with a star on those that are being read, then which of the holder's children can be seen.
    List<std::string> watch(std::string_view holder, float seconds);

    Ref<DataEditorMore> data() const { return find<DataEditorMore>(); }
    const List<std::string>& texts() const { return data()->wordLists.contents; }
    const List<std::string>& answers() const { return data()->wordLists.contentAnswer; }

    List<int> right{2, 0}; ///< The items that were answered rightly.
    wordFinish noted;
    float buttonAt = -1; ///< These two are set by `watch`.
    float hostAt = -1;

private:
    std::string bubbles() const;
    std::string seenIn(std::string_view holder) const;
};

} // namespace lessons
