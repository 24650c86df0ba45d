#pragma once

#include "minigames/scenegames/SceneGame.h"

namespace lessons::com::zqk::GameLatBai {

/// Flip cards: twelve cards hide six pictures twice each. A pair vanishes and its full picture pops up with its sound;
/// any other two turn back.
class GameLatBai final : public SceneGame {
public:
    static void describe(Schema& schema);

    /// Makes the grid's cells smaller on a narrow screen.
    void changeSizeLaBai(Vec2 screen = kScreenSize) const;

    List<lessons::DataGame> DataGame; ///< Only the first is read: its question is the back, and its items the faces.
    List<Ref<Node>> Item;             ///< The cards, under a grid layout.
    List<common::Item> spriteFull;    ///< What pops up for a pair, by id.
    Ease easeLatBai = Ease::Linear;
    Ref<Node> BlurrObj;         ///< The dimming overlay. Its child 0 is the large picture.
    List<common::Item> arrItem; ///< The face of each card.
    bool isPlaying = false;     ///< A pair is being judged, and taps are ignored.

private:
    void onStart() override;

    void onClickItem(int index);
    void showFace(int index);
    void showBack(Node& card) const;
    Tween spin(Node& card, float halfSeconds) const;
    Routine RepeatLaBai(int first, int second);
    void takePair(int first, int second);
    Routine presentPair(common::Item full);

    Vec3 quater;
    bool clickFist = false; ///< The first card of a pair is open.
    int fistIdNumber = 0;
    int indexFist = 0;
    int cardsTurning_ = 0; ///< Tapped, with the face still to come.
    int pairsFound_ = 0;
};

} // namespace lessons::com::zqk::GameLatBai
