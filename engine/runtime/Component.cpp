#include "platform/object/Component.h"

#include "engine/runtime/ComponentLifecycle.h"
#include "engine/runtime/RoutineScheduler.h"
#include "platform/runtime/World.h"

namespace platform {

Component::~Component() {
  if (world_) world_->Unregister(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || IsDestroyed()) return;
  enabled_ = enabled;
  if (enabled) {
    if (started_) {
      world_->NoteMayRun();
    } else if (world_) {
      world_->NoteMayStart();
    }
    ComponentLifecycle::Enable(*this);
  } else {
    ComponentLifecycle::Disable(*this);
  }
}

// Reached only by a class without a callback of its own for the pass: the world then leaves the
// component out of it, as calling it would do nothing.
void Component::Update() { world_->NoteIdle(*this, World::kUpdatePass); }
void Component::LateUpdate() { world_->NoteIdle(*this, World::kLateUpdatePass); }
void Component::FixedUpdate() { world_->NoteIdle(*this, World::kFixedUpdatePass); }

bool Component::isActiveAndEnabled() const {
  // The object's flag first: inactive objects are common, and the life token is one more memory
  // read in a loop over every component.
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroyed();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!routine || IsDestroyed()) return {};
  if (!gameObject_->activeInHierarchy()) {
    world_->log().Warning("routine not started: " + gameObject_->name() + " is inactive");
    return {};
  }
  return world_->routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
  if (auto state = handle.Lock(); state && state->owner == this) world_->routines().Stop(*state);
  handle.Reset();
}

void Component::StopAllCoroutines() { world_->routines().StopAll(*this); }

}  // namespace platform
