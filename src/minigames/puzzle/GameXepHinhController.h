#pragma once

#include "effects/drag/markers.h"
#include "engine/audio/AudioChannel.h"
#include "engine/ui/Canvas.h"
#include "minigames/scenegames/Editor.h"

namespace lessons {

/// The picture puzzle. Its pieces lie small and tilted in a tray, and the child drags each to its slot in the frame.
/// Let go anywhere else, a piece flies back. The pieces' pictures are named 1, 2 and so on, like those of their slots.
class GameXepHinhController final : public Component {
public:
    static void describe(Schema& schema);

    static void ShuffleListItem(List<ObjItem>& items);
    /// Lets the pointer through every piece, and through every slot but that of the named picture.
    void OffRaycastTarget(std::string_view nameSprite);

    List<Ref<Node>> FramePlace; ///< The slots, in the order of their pictures' numbers. Each has an `ItemDrop`.
    List<Ref<Node>> PlaceItem;  ///< The pieces, with an `InteractiveItem`, a `CheckTrueDrop` and a canvas group.
    Ref<com::zqk::editor::Editor> editor;
    Ref<Node> wellDone;            ///< Hidden scenery that is shown when every piece has been placed.
    Ref<AudioChannel> placedSound; ///< Sounds when a piece lands on its own slot.

private:
    void onStart() override;
    void onHide() override;

    void onPieceTaken(const Payload& pointer);
    void onPieceMoved(const Payload& pointer);
    void onPieceDropped(const Payload& slot);
    void onPieceReleased(const Payload& pointer);
    void sendPieceBack();
    void showIfFinished() const;

    List<ObjItem> lstObjItem; ///< The pictures, in the order they were dealt.
    Ref<Canvas> canvas;
    Ref<Node> objDrag;
    Vec3 posStartDrag;
    float zStartDrag = 0;
    std::string nameSprite; ///< Of the dragged piece's picture.
    bool onDrop = false;    ///< The present drag has ended on a slot.
    Tween flightBack_;      ///< Of `objDrag`.
};

} // namespace lessons
