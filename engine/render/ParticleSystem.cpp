#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "engine/render/RenderRegistry.h"

namespace platform {

namespace {

// The systems on `object` and below it in the order GetComponentsInChildren lists them (depth
// first, active objects only), walked in place: for changes that run no callbacks, which could
// change the hierarchy under the walk.
template <typename F>
void ForEachActiveBelow(const GameObject& object, F& f) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (auto* system = component->As<ParticleSystem>()) f(*system);
  }
  for (const auto& child : object.children()) ForEachActiveBelow(*child, f);
}

}  // namespace

template <typename F>
void ParticleSystem::ForEachInHierarchy(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  ForEachActiveBelow(gameObject(), f);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachInHierarchy(withChildren, [](ParticleSystem& s) { s.StartCycle(); });
}

void ParticleSystem::StartCycle() {
  autoPlayPending_ = false;
  if (playing_ && emitting_) return;
  if (particles_.capacity() < static_cast<std::size_t>(maxParticles_)) particles_.reserve(maxParticles_);
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitDebt_ = 0;
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  const auto stop = [behavior](ParticleSystem& s) {
    s.autoPlayPending_ = false;
    s.emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
    if (s.playing_ && s.particles_.empty()) {
      s.playing_ = false;
      s.RaiseStopped();
    }
  };
  if (!withChildren) {
    stop(*this);
    return;
  }
  // A system that stops at once raises onStopped and its stop action, which may change the
  // hierarchy: the systems are listed before any is stopped.
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) stop(*system);
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachInHierarchy(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  if (particles_.capacity() < static_cast<std::size_t>(maxParticles_)) particles_.reserve(maxParticles_);
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::SetMaxParticles(int count) {
  maxParticles_ = std::max(0, count);
  if (particles_.size() > static_cast<std::size_t>(maxParticles_)) particles_.resize(maxParticles_);
  particles_.shrink_to_fit();
  particles_.reserve(maxParticles_);
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return simulationSpace == ParticleSimulationSpace::World ? particle.position
                                                           : transform().TransformPoint(particle.position);
}

float ParticleSystem::Draw(const ParticleRange& range) {
  return range.min == range.max ? range.min : random_.Range(range.min, range.max);
}

void ParticleSystem::Spawn() {
  if (particles_.size() >= static_cast<std::size_t>(maxParticles_)) return;
  Vec3 position;
  Vec3 direction;
  if (shape.type == ParticleShapeType::Sphere) {
    // Uniform direction; distance by the cube root keeps the ball evenly filled.
    const float z = random_.Range(-1.0f, 1.0f);
    const float a = random_.Range(0.0f, 2 * math::kPi);
    const float s = std::sqrt(std::max(0.0f, 1 - z * z));
    direction = {s * std::cos(a), s * std::sin(a), z};
    position = direction * (shape.radius * std::cbrt(random_.Value()));
  } else {
    // A point of the base disc; its direction leans out in proportion to its distance from the
    // centre, reaching `angle` at the rim.
    const float a = random_.Range(0.0f, 2 * math::kPi);
    const float r = std::sqrt(random_.Value());
    const Vec3 onDisc(std::cos(a) * r, std::sin(a) * r, 0);
    position = onDisc * shape.radius;
    direction = glm::normalize(math::Forward() + onDisc * std::tan(shape.angle * math::kDeg2Rad));
  }
  Particle particle;
  particle.lifetime = Draw(startLifetime);
  particle.size = Draw(startSize);
  particle.color = startColor;
  Vec3 velocity = direction * Draw(startSpeed);
  if (simulationSpace == ParticleSimulationSpace::World) {
    position = transform().TransformPoint(position);
    velocity = transform().rotation() * velocity;
  }
  particle.position = position;
  particle.velocity = velocity;
  particles_.push_back(particle);
}

void ParticleSystem::AgeParticles(float deltaTime) {
  Vec3 gravity(0, -kGravity * gravityModifier, 0);
  if (simulationSpace == ParticleSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += deltaTime;
    if (p.age >= p.lifetime) {
      p = particles_.back();  // the pool keeps live particles packed at the front
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
    ++i;
  }
}

void ParticleSystem::FireBursts(float from, float to) {
  for (const ParticleBurst& burst : emission.bursts) {
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
}

void ParticleSystem::EmitOverTime(float previousTime, float deltaTime) {
  emitDebt_ += emission.rateOverTime * deltaTime;
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
  // A burst at time t fires on the frame whose span [previous, now) holds t; a looping cycle
  // wraps round and fires the bursts at its start again.
  float now = previousTime + deltaTime;
  while (now >= duration && duration > 0) {
    FireBursts(previousTime, duration);
    if (!looping) {
      emitting_ = false;
      time_ = duration;
      return;
    }
    now -= duration;
    previousTime = 0;
  }
  FireBursts(previousTime, now);
  time_ = now;
}

bool ParticleSystem::Simulate(float deltaTime) {
  if (autoPlayPending_ && playOnAwake) StartCycle();
  autoPlayPending_ = false;
  if (deltaTime <= 0) return false;
  AgeParticles(deltaTime);
  if (emitting_) EmitOverTime(time_, deltaTime);
  if (!playing_ || emitting_ || !particles_.empty()) return false;
  playing_ = false;
  return true;
}

void ParticleSystem::RaiseStopped() {
  onStopped.Invoke();
  if (IsDestroyed()) return;
  switch (stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: gameObject().SetActive(false); break;
    case ParticleStopAction::Destroy: world().Destroy(gameObject()); break;
  }
}

void ParticleSystem::Awake() { random_.Seed(world().random().NextBits()); }

void ParticleSystem::OnEnable() {
  engine::Enlist(*this, &engine::RenderRegistry::particles);
  autoPlayPending_ = true;
}

void ParticleSystem::OnDisable() {
  engine::Leave(*this, &engine::RenderRegistry::particles);
  particles_.clear();
  playing_ = false;
  emitting_ = false;
  autoPlayPending_ = false;
}

}  // namespace platform
