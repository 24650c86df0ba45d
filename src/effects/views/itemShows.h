#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Opens a lesson by presenting its items one at a time, each with its own sound, and then triggers "begin". It runs
/// once in a scene.
class ShowItem final : public Component {
public:
    static void describe(Schema& schema);

    void Begin();
    /// Sounds the next item, if it carries an audio channel.
    void playSound();

    List<Ref<Node>> items;
    Ref<Node> ShowGameObject; ///< The panel of the show, hidden before and after it.

private:
    void onStart() override;

    int _count = 0; ///< Items that have arrived.
};

/// A row of items that grow in one after another, and from which chosen ones slide to slots.
class showItemStarters02 final : public Component {
public:
    static void describe(Schema& schema);

    /// Also brings back the items that went to slots.
    void Show();
    /// Shrinks every item to nothing, at once.
    void clear();
    void MoveTo(Ref<Node> target, int choin);

    /// The last item of that name; empty when there is none.
    Ref<Node> findIt(const std::string& name) const;
    /// Its index; 0 when there is none.
    int findInt(const std::string& name) const;

    List<Ref<Node>> showItem;
    List<Ref<Node>> pos; ///< The slots.

private:
    void onStart() override;

    List<Vec3> _beginPos;
};

} // namespace lessons
