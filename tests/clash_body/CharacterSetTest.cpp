// What the archers rely on in a built character: the weapon layers at their fixed indexes, each
// draw raising the ready signal once; the base model's looks; the rig's bodies and hit parts.
#include <set>

#include "CharacterFixture.h"
#include "clash/character/AnimationEventReceiver.h"
#include "clash/character/CharacterVariationHandler.h"
#include "platform/render/Material.h"

namespace clash_body_test {
namespace {

namespace animation = content::clash::animation;

class CharacterSetTest : public CharacterTest {};

// Runs once per weapon type, each time with a newly built character from the fixture.
class WeaponLayerTest : public CharacterSetTest, public ::testing::WithParamInterface<DaderedOdidaWeaponType> {};

TEST_P(WeaponLayerTest, DrawRaisesReadyOnceThenShoots) {
  const DaderedOdidaWeaponType type = GetParam();
  // Each weapon owns two neighbouring layers, drawing and then holding, starting at 2: Bow has 2
  // and 3, Spear 4 and 5, Axe 6 and 7.
  const int drawing = 2 * static_cast<int>(type) + 2;
  const std::string name(NameOf(type));
  EXPECT_EQ(animator().GetLayerIndex(name + "Drawing"), drawing);
  EXPECT_EQ(animator().GetLayerIndex(name + "Holding"), drawing + 1);
  // Adding the bool counts only signals raised with true; a signal with false adds 0. The receiver
  // and the character are counted separately, so a failure shows at which of the two the signal
  // was lost or doubled.
  int ready = 0;
  int received = 0;
  character->ReadyToShoot.Subscribe([&](bool status) { ready += status; });
  character->GetComponent<AnimationEventReceiver>()->ReadyToShoot.Subscribe([&](bool status) { received += status; });

  animator().SetLayerWeight(drawing, 1);
  animator().SetBool(animation::kIsDraw, true);
  // 2 / 0.02 = 100 frames. The time runs on after the draw, so an event raised again while the
  // weapon is held would push the counts above 1.
  Frames(static_cast<int>(2 / kFrame));
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(received, 1);
  EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo(drawing).IsName(animation::kDrawState));

  animator().SetTrigger(animation::kShoot);
  // Only 0.1 s, to catch the shot state before the layer moves on.
  Frames(5);
  EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo(drawing).IsName(animation::kShotState));
  // With the flag cleared the layer must not settle in the draw state again after the shot, and
  // the ready count has to stay at 1.
  animator().SetBool(animation::kIsDraw, false);
  Frames(static_cast<int>(2 / kFrame));
  EXPECT_FALSE(animator().GetCurrentAnimatorStateInfo(drawing).IsName(animation::kDrawState));
  EXPECT_EQ(ready, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, WeaponLayerTest,
                         ::testing::Values(DaderedOdidaWeaponType::Bow, DaderedOdidaWeaponType::Spear,
                                           DaderedOdidaWeaponType::Axe),
                         [](const auto& param) { return std::string(NameOf(param.param)); });

TEST_F(CharacterSetTest, ActionTriggerGreetsAndReturnsToIdle) {
  animator().SetTrigger(animation::kAction);
  // 0.3 s in, the greeting is playing; three more seconds must bring the base layer back to idle
  // without another trigger.
  Frames(15);
  EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo(0).IsName(animation::kActionState));
  Frames(static_cast<int>(3 / kFrame));
  EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo(0).IsName(animation::kIdleState));
}

TEST_F(CharacterSetTest, EveryBaseLookShowsItsHairAloneAndRetexturesTheBody) {
  const content::clash::CharacterSet set = content::clash::BuildCharacterSet(world, nullptr);
  CharacterVariationHandler& handler = *set.characterVariations;
  ASSERT_EQ(handler.characterVariationData.size(), 5u);
  // Holds texture pointers, so two looks using the same texture object would leave fewer than five
  // entries.
  std::set<const Texture*> textures;
  for (const VariationData& look : handler.characterVariationData) {
    handler.ShowVariation(look.type);
    EXPECT_TRUE(handler.character.get()->gameObject().activeSelf());
    EXPECT_EQ(handler.material->mainTexture(), look.bodyTexture) << NameOf(look.type);
    // All five hair meshes are checked after each switch, which also catches the previous look's
    // hair being left on.
    for (const VariationData& other : handler.characterVariationData) {
      EXPECT_EQ(other.hairMesh.get()->activeSelf(), other.type == look.type) << NameOf(look.type);
    }
    textures.insert(look.bodyTexture.get());
  }
  EXPECT_EQ(textures.size(), 5u) << "two looks share a shirt";
  std::set<CharacterType> dedicated;
  for (const CharacterInGameData* model : set.GameCharacters) {
    // Showing the base looks must not switch on any of the dedicated models.
    EXPECT_FALSE(model->gameObject().activeSelf());
    dedicated.insert(model->type);
  }
  // Compared as sets, so the order of the list does not matter.
  EXPECT_EQ(dedicated,
            (std::set{CharacterType::YoGirl, CharacterType::Rabbit, CharacterType::Deamon, CharacterType::Premium}));
}

TEST_F(CharacterSetTest, ElevenBodiesOnTheBodyLayerEachWithAHitPart) {
  const auto& bodies = ragdoll->ragdollRigidbodies();
  ASSERT_EQ(bodies.size(), 11u);
  // The hips body has to come first in the list.
  EXPECT_EQ(&bodies.front()->transform(), character->hipBone);
  for (const Rigidbody* body : bodies) {
    EXPECT_EQ(body->gameObject().layer(), content::clash::kCharacterBodyLayer) << body->name();
    EXPECT_TRUE(content::clash::BodyPartOf(body->name())) << body->name();
  }
  // A hard assertion, because index 3 is read next.
  ASSERT_EQ(character->weaponHolders.size(), 4u);
  EXPECT_EQ(character->weaponHolders[3]->gameObject().name(), "Holder.Arrow");
}

}  // namespace
}  // namespace clash_body_test
