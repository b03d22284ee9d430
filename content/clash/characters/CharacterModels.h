// Builds the clash fighters' character models on the humanoid rig (HumanoidRig.h): bones, the
// eleven ragdoll bodies and their joints, the weapon holders, the animation controller, the
// model's RagdollBehavior, AnimationEventReceiver and CharacterInGameData, and its look.
// A model stands with its feet at its parent's origin, facing the parent's +Z.
#pragma once

#include <vector>

#include "core/CharacterType.h"

namespace platform {
class Transform;
class World;
}  // namespace platform

class CharacterInGameData;
class CharacterVariationHandler;

namespace content::clash {

// How long the stand-up's bones take to blend from the fallen pose into the clip's first frame.
inline constexpr float kTimeToResetBones = 0.5f;

// One model of `type`. A base type (Defalut, Default_2 ... Defalut_5) builds the base model with
// its CharacterVariationHandler beside the CharacterInGameData, showing that type's look.
CharacterInGameData& BuildCharacterModel(platform::World& world, CharacterType type, platform::Transform* parent);

// What an archer chooses its character from: the base model with its variations, and one model
// per dedicated type (YoGirl, Rabbit, Deamon, Premium, in that order), all hidden.
struct CharacterSet {
  CharacterVariationHandler* characterVariations = nullptr;
  std::vector<CharacterInGameData*> GameCharacters;
};
CharacterSet BuildCharacterSet(platform::World& world, platform::Transform* parent);

}  // namespace content::clash
