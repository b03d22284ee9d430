/*
 * Fills a pool with inactive copies of a template and lends them out by their active flag alone,
 * growing when none is idle.
 */
#include "core/pool/ObjectPooler.h"

#include "platform/runtime/World.h"

using platform::GameObject;

void ObjectPooler::Awake() {
  if (autoInitialize && objectTemplate) InitializePool(objectTemplate);
}

void ObjectPooler::InitializePool(Template newTemplate) {
  for (const platform::Ref<GameObject>& copy : pool) {
    if (GameObject* object = copy.get(); object && !object->activeSelf()) world().Destroy(*object);
  }
  pool.clear();
  objectTemplate = std::move(newTemplate);
  if (!objectTemplate) return;
  pool.reserve(static_cast<std::size_t>(poolSize) + 1);
  for (int i = 0; i < poolSize; ++i) AddCopy();
}

// Nothing marks the returned object as taken, so the caller has to activate it before asking again
// or it gets the same one. Null comes back only without a template.
GameObject* ObjectPooler::GetPooledObject() {
  for (const platform::Ref<GameObject>& copy : pool) {
    if (GameObject* object = copy.get(); object && !object->activeSelf()) return object;
  }
  if (!objectTemplate) return nullptr;
  return &AddCopy();
}

GameObject& ObjectPooler::AddCopy() {
  GameObject& copy = objectTemplate(world(), transform());
  copy.SetActive(false);
  pool.emplace_back(copy);
  return copy;
}
