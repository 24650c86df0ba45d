#pragma once

#include "minigames/scenegames/SceneGame.h"
#include "support/Playtest.h"

namespace lessons {

/// A few frames, for a timing that passes through several waits.
inline constexpr float kSlack = 0.08F;

/// How full the three segments of the bar are.
inline std::vector<float> barOf(const SceneGame& game) {
    std::vector<float> fills;
    for (const int segment : {3, 4, 5}) {
        fills.push_back(game.Progress->child(segment).get<Image>()->fillAmount);
    }
    return fills;
}

/// Where the present level has dealt its right items, or its wrong ones.
inline List<int> placesOf(const LevelGame& game, bool right) {
    const DataGame& level = game.DataGame[game.indexLV];
    List<int> places;
    for (int place = 0; place < level.item.count(); ++place) {
        if ((level.item[place].id == level.ques.id) == right) {
            places.push_back(place);
        }
    }
    return places;
}

inline void expectFinishedQuietly(Playtest& child, const SceneGame& game) {
    child.until([&] { return child.sees("WellDone"); });
    child.mash(10);
    EXPECT_TRUE(child.sees("WellDone"));
    EXPECT_THAT(barOf(game), testing::Each(1));
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
}

} // namespace lessons
