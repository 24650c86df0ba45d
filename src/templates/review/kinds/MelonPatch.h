#pragma once

#include "templates/review/items.h"

namespace lessons::review {

/// Melons with a word on each. The one that the child taps breaks open, and is judged a moment later.
class MelonPatch {
public:
    enum Moment { kRecord, kLayOut, kClear };

    explicit MelonPatch(ReviewGame& game) : game_(game) {}

    /// Notes the melons' places as the slots and parks them, puts them back whole, or parks them.
    void PosMelon(Moment moment) const;
    void _Melon(Node& item, const std::string& word) const;

private:
    ReviewGame& game_;
};

} // namespace lessons::review
