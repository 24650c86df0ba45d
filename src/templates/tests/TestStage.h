#pragma once

#include "core/data/ModelEditor.h"
#include "effects/marks/marks.h"

namespace lessons {

/// What the child sees move in a level test: the items of each phase, the targets that they land on, and the hand that
/// shows how to answer.
///
/// In drag mode, layout node 2j holds the items of question j, and node 2j + 1 the hints of its drag phase.
class TestStage : public Component {
public:
    static void describe(Schema& schema);

    Ref<Model::Editor> editor;
    List<Vec3> Pos;       ///< The items' slots. The first layout overwrites them; the item to drag waits in the last.
    List<Vec3> PosDrop;   ///< Where each item's target lies after a right drop.
    List<Vec3> PosChange; ///< For the target of item 0: where it waits after the demonstration, and where it ends.
    List<Vec3> scales;    ///< Of each item's target after a right drop.
    Ref<common::check> check;
    float MAX = 180;        ///< How near its target an item must be dropped.
    List<Ref<Node>> panels; ///< None, or three: for tap phases, for drag phases, and the hint of a tap phase.

protected:
    const Data& content() const { return editor->data; }
    static void soundEffect(const char* name);

    /// Makes every item a drag source, numbered from "1".
    void createDrag();
    /// The draggable item with that id; empty when there is none.
    Ref<Node> dragSource(const std::string& id) const;
    /// Lays out the phase with that number: even ones are for tapping, odd ones for dragging `answer`.
    void sceneDrag(int type, const std::string& answer);
    void showHintPanel(bool isShown);
    /// Makes a target appear as item number `item`, put in its place.
    void setDragToPos(Node& target, int item);
    void setDragToPosChange(Node& target, int item);
    void showRightMarkAt(Vec3 position);

    void demonstrateTap();
    /// The hand drags the demonstration item onto the target of `current`, which is item number `item`. `onGrab` is
    /// called as it takes hold, and `onDone` once all is back in place for the child's own drag.
    Routine demonstrateDrag(Ref<Node> current, int item, std::function<void()> onGrab, std::function<void()> onDone);

private:
    const List<Ref<Node>>& itemsOf(int layout) const { return content().nodeManage[layout].GameItems; }
    void noteSlots();
    void Odd(int layout, const std::string& answer);
    void Even(int layout);
    void showPanels(bool isShow);

    List<Ref<Node>> _childs; ///< The items that may be asked for in a drag phase.
};

} // namespace lessons
