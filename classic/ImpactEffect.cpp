/*
 * Pick copies one of the arrow's effect references into the caller's variable, and Show moves that
 * effect to the shot's target and restarts it. The caller holds the reference between the two
 * calls, so Pick has to run first for the struck material to decide what Show plays.
 */
#include "classic/ImpactEffect.h"

#include "classic/Arrow.h"
#include "classic/ParticlesColorHandler.h"
#include "platform/runtime/World.h"

void ImpactEffect::Pick(ImpactItemType itemType, VadazizEvuvod::Arrow& arrow,
                        platform::Ref<platform::GameObject>& impactObj, bool withFruit, FruitType fruit) {
  switch (itemType) {
    case ImpactItemType::WOOD: impactObj = arrow.woodImpact; return;
    case ImpactItemType::STEEL: impactObj = arrow.steelImpact; return;
    case ImpactItemType::CONCRETE: impactObj = arrow.concreteImpact; return;
    case ImpactItemType::GLASS: impactObj = arrow.glassImpact; return;
    case ImpactItemType::FRUIT:
      // Returning here leaves the caller's earlier choice in place, so a following Show plays that
      // one, or nothing if it is empty.
      if (!withFruit || !arrow.fruitImpact) return;
      arrow.fruitImpact->ChangeColor(fruit);
      impactObj = &arrow.fruitImpact->gameObject();
      return;
  }
}

void ImpactEffect::Show(const platform::Ref<platform::GameObject>& impactObj, VadazizEvuvod::Arrow& arrow,
                        bool logName) {
  platform::GameObject* effect = impactObj.get();
  if (!effect) return;
  if (logName) arrow.world().log().Write("Impact is On: " + effect->name());
  // The negated forward turns the effect towards where the arrow came from.
  effect->transform().SetPositionAndRotation(arrow.target, platform::math::LookRotation(-arrow.transform().forward()));
  // Hiding and showing again restarts the effect's particles from their first burst.
  effect->SetActive(false);
  effect->SetActive(true);
}
