/*
 * Creates characters from prefabs or templates, places them under a parent and, in the two
 * components that run at start, sets them moving. All three go through placed, so position and
 * scale are local to the parent. BoneLoadStart speaks through the mascot's RDMove, while
 * LoadSkeleton plays straight on the skeleton.
 */
#include "effects/characters/Spawners.h"

#include "core/BrigeTween.h"
#include "effects/characters/RDMove.h"
#include "engine/animation/Skeleton.h"

namespace lessons {

namespace {

constexpr int kGreeters = 2;

// Hands the same figure back, so that creating and placing fit in one expression.
Node& placed(Node& figure, Vec3 position, Vec3 scale) {
    figure.setLocalPosition(position);
    figure.setLocalScale(scale);
    return figure;
}

} // namespace

ENGINE_COMPONENT(BoneLoadStart, "BoneLoadStart");
ENGINE_COMPONENT(LoadSkeleton, "LoadSkeleton");
ENGINE_COMPONENT(InstantiateCharacter, "InstantiateCharacter");

void BoneLoadStart::describe(Schema& schema) {
    schema.optional("nameBones", &BoneLoadStart::nameBones);
    schema.optional("moves", &BoneLoadStart::moves);
    schema.optional("scales", &BoneLoadStart::scales);
    schema.optional("pos", &BoneLoadStart::pos);
}

void BoneLoadStart::onStart() {
    // One index picks from all four lists, so each needs kGreeters entries. With k = 1 the second
    // prefab stands at (50, -50, 0), scaled by 50, and plays the second move.
    const int k = randomInt(0, kGreeters);
    const Node& mascot = placed(*BrigeTween::createPrefab(node(), nameBones[k]), pos[k], Vec3::all(scales[k]));
    const auto player = mascot.get<RDMove>();
    // The search doesn't stop at a match, so a move listed twice is played twice, the later entry
    // last. With no match, nothing is played from here.
    for (const ClipByMove& entry : player->clipByMove) {
        if (entry.Move == moves[k]) {
            // With isMute off, the mascot's own onStart won't pick an entry that would replace the
            // greeting, and play leaves the channel's loop setting alone.
            player->isMute = false;
            // RDMove takes a position in the table, so each entry's id must equal its place there.
            player->play(entry.id);
        }
    }
}

void LoadSkeleton::describe(Schema& schema) {
    schema.required("nameCharacterPrefab", &LoadSkeleton::nameCharacterPrefab);
    schema.required("nameStateSkeleton", &LoadSkeleton::nameStateSkeleton);
    schema.optional("localPos", &LoadSkeleton::localPos);
    schema.required("scaleCharacter", &LoadSkeleton::scaleCharacter);
}

void LoadSkeleton::onStart() {
    const Node& figure = placed(*BrigeTween::createPrefab(node(), nameCharacterPrefab), localPos, scaleCharacter);
    // The prefab must carry a Skeleton on its top node, as the result is used unchecked.
    figure.get<Skeleton>()->play(nameStateSkeleton);
}

void comon::Character::describe(Schema& schema) {
    schema.optional("onResource", &Character::onResource);
    schema.optional("Name", &Character::Name).choices("Lulo Pimzo");
    schema.optional("prefabCharacter", &Character::prefabCharacter);
    schema.required("Parent", &Character::Parent);
    schema.required("LocalPos", &Character::LocalPos);
    schema.optional("stateDefaut", &Character::stateDefaut);
    schema.optional("stateTrue", &Character::stateTrue);
    schema.optional("stateFalse", &Character::stateFalse);
    schema.optional("Scale", &Character::Scale);
}

// LocalPos is read whichever source is used, so it must be set. Its position is relative to its
// own parent but is applied under Parent, so the two spots coincide only if those parents line up.
// None of the character's states is played here.
Ref<Node> InstantiateCharacter::Creat(const comon::Character& character) {
    const char* name = character.Name == comon::_Character::Lulo ? "Lulo" : "Pimzo";
    const Template source = character.onResource ? packaged::findTemplate(name) : character.prefabCharacter;
    return placed(source.instantiate(character.Parent), character.LocalPos->localPosition(), character.Scale);
}

} // namespace lessons
