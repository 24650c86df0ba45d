#pragma once

#include "templates/itemevent/ColourLesson.h"

namespace lessons::starters01_04 {

/// The pictures stay where they are and the marker paints each in its place. Wrong colours are limited over the
/// whole lesson: once `FAILMAX` of them have been tapped, each further one ends its turn unpainted.
class Starters01_04 final : public ColourLesson {
private:
    enum Item { kAllRight = 11, kSomeMissed = 12 };

    void PlayGame() override;
    void paint(int asked) override;
    void checkFail() override;
    void showResults(const List<int>& ListEnds) override;

    void finishPainting(int asked);
    /// Where the marker stands to paint that picture.
    Vec3 brushPlace(int asked) const;
};

} // namespace lessons::starters01_04
