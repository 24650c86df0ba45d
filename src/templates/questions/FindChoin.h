#pragma once

#include "templates/questions/End.h"
#include "templates/questions/PartsLesson.h"

namespace lessons {

/// A thing in the picture. It reports a tap whatever the input flag says.
class Choin final : public Component {
public:
    static constexpr const char* kDecoy = "none";

    static void describe(Schema& schema);

    std::string id; ///< Its group, or `kDecoy`.

private:
    void onTap(const Pointer& pointer) override;
};

/// A group's label: "Cats (3)" counts down to "Cats", and then its first child, the tick, is shown.
class TypeChoin final : public Component {
public:
    static void describe(Schema& schema);

    void CountDown();

    int stt = 1; ///< How many are still to find.

private:
    void onCreate() override;
    void onStart() override;
    std::string withCount() const { return concat(_content, " (", stt, ")"); }

    std::string _content;
    Ref<Label> _text;
};

/// A group of things to find.
struct ManyPosToPos {
    static void describe(Schema& schema);

    /// Shrinks the thing away, then counts the group down.
    void Play(Node& thing) const;

    std::string id;
    List<Ref<Node>> begin; ///< This and `checkPoint` are not used.
    Ref<Node> end;         ///< Carries the `TypeChoin`.
    Ref<Node> checkPoint;
};

/// Find them all: one picture full of things. Those of the named groups shrink away when tapped; a decoy costs a heart.
class FindChoin final : public PartsLesson {
public:
    static void describe(Schema& schema);

    List<ManyPosToPos> manyPosToPos;

private:
    void drawOrder() override {}
    void CheckOnItemGame(Node& item) override;
    std::optional<int> rating() const override { return End::kAllRight; }

    void finishIfAllFound();
};

} // namespace lessons
