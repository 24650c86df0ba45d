#pragma once

#include "core/Prelude.h"
#include "engine/ui/Sprite.h"
#include "minigames/quiz/Carried.h"

namespace lessons {

/// What a firefly carries, on a board that sways beneath it.
class DomDomController final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Sprite> ItemSprite;
    Ref<Node> Bang; ///< The board.
    bool isTrue = false;
    Sound AudioItem;
    std::string Text;

private:
    void onStart() override;
};

/// Lets the child carry a firefly to the node named "Bottle". A right one stays there; any other flies back.
class DragDropGameBatDomDom final : public Carried {
public:
    static void describe(Schema& schema);

    Ref<Node> Bang; ///< The board. It has a sprite, and so has its first child.
    Vec2 InitialPosition;

private:
    void onStart() override;
    void onColliderDown(const Pointer& pointer) override;
    void onColliderDrag(const Pointer& pointer) override;
    void onColliderUp(const Pointer& pointer) override;

    bool isAtBottle(float reachY) const;
    void resizeBoard(Vec3 scale);
    void setBoardOrder(int order);
    void enterBottle(const DomDomController& load);

    Ref<Node> Place; ///< The bottle.
    Vec3 startBangScale;
};

} // namespace lessons
