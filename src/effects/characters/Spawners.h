#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Brings on one of two mascots, which greets the child.
class BoneLoadStart final : public Component {
public:
    static void describe(Schema& schema);

    // The same index is the same mascot in each list.
    List<std::string> nameBones{"Prefabs/BoneUI/pimzo", "Prefabs/BoneUI/lulo"};
    List<std::string> moves{"chi", "chitay_noi"};
    List<float> scales{40, 50};
    List<Vec3> pos{{30, -90, 0}, {50, -50, 0}};

private:
    void onStart() override;
};

/// Brings on a packaged character that plays one animation.
class LoadSkeleton final : public Component {
public:
    static void describe(Schema& schema);

    std::string nameCharacterPrefab;
    std::string nameStateSkeleton;
    Vec2 localPos;
    Vec3 scaleCharacter;

private:
    void onStart() override;
};

namespace comon {

enum class _Character { Lulo, Pimzo };

/// Which character to make, and where.
struct Character {
    static void describe(Schema& schema);

    bool onResource = true; ///< The packaged template called `Name`, rather than `prefabCharacter`.
    _Character Name = _Character::Lulo;
    Template prefabCharacter;
    Ref<Node> Parent;
    Ref<Node> LocalPos; ///< Lends its local position.
    std::string stateDefaut;
    std::string stateTrue;
    std::string stateFalse;
    Vec3 Scale{1, 1, 1};
};

} // namespace comon

class InstantiateCharacter final : public Component {
public:
    static Ref<Node> Creat(const comon::Character& character);
};

} // namespace lessons
