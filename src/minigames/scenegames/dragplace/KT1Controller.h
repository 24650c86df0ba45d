#pragma once

#include "minigames/scenegames/SceneGame.h"

namespace lessons::com::zqk::GameKT1 {

/// Drag to place: the child carries each piece to the place of the same id, and that item's picture pops up with its
/// sound. The pieces' parent and every slot coincide, since a piece goes to its place's local position.
class KT1Controller final : public SceneGame {
public:
    static void describe(Schema& schema);

    lessons::DataGame DataGame;
    /// The slots. Child 0 shows the item. Child 1 is the `ItemDropComon`, and its child 0 shows the place.
    List<Ref<Node>> PosPlace;
    Ref<Node> BlurrObj; ///< The dimming overlay. Its child 0 is the large picture.
    bool drop = false;  ///< The piece that is being let go has landed on its place.

private:
    void onStart() override;
    void onHide() override;

    void fillSlot(Node& slot, const common::Item& item) const;
    void onDrag(const Payload& payload);
    void onDrop(const Payload& payload);
    void onDropFalse(const Payload& payload);
    void onEndDrag(const Payload& payload);
    Routine BackBlurr(Sound clip);

    int placed_ = 0;
};

} // namespace lessons::com::zqk::GameKT1
