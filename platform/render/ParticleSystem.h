// A CPU particle effect: particles leave an emitter shape at a rate and in bursts, fly with their
// start speed under scaled gravity and die at the end of their lifetime. They live in a fixed
// pool of maxParticles (reserved once), so a running effect never allocates. The rendering step
// advances every enabled system once a frame after all per-frame updates; the renderer draws
// the live particles as camera-facing quads with `material`.
//
// Playing: Play() starts the cycle of `duration` seconds (repeated when looping). Stop() ends
// emission; the system stays playing until its last particle dies, then it stops, raises
// onStopped and applies stopAction. Deactivating the object clears it silently. With
// playOnAwake the system plays at the first rendering step after each enabling (so a builder
// may still configure it after AddComponent), unless Play or Stop was called first.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/object/Component.h"
#include "platform/render/Material.h"
#include "platform/time/Random.h"

namespace platform {

// A value drawn uniformly between min and max for each particle (a constant when they agree).
struct ParticleRange {
  float min = 0;
  float max = 0;
  ParticleRange(float constant = 0) : min(constant), max(constant) {}
  ParticleRange(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 0;
};

struct ParticleEmission {
  float rateOverTime = 10;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType { Sphere, Cone };

// Sphere: from inside a ball of `radius`, outwards. Cone: from a disc of `radius` across the
// object's forward axis, spreading up to `angle` degrees from forward at the rim.
struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::Cone;
  float radius = 1.0f;
  float angle = 25.0f;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopAction { None, Disable, Destroy };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
  Vec3 position;  // in the system's simulation space
  Vec3 velocity;
  Color color;
  float size = 1;
  float age = 0;
  float lifetime = 1;
  float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Component {
 public:
  static constexpr float kGravity = 9.81f;

  // withChildren: also the active particle systems below this object.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes the live particles; a playing system keeps playing.
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not (as many as the pool has room for).
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  Vec3 WorldPosition(const Particle& particle) const;
  // Seconds into the current cycle.
  float time() const { return time_; }

  int maxParticles() const { return maxParticles_; }
  void SetMaxParticles(int count);

  // Advances the particles and the emission (engine-driven, once a frame). True when the system
  // has just run out: the caller then raises RaiseStopped() outside its walk of the systems.
  bool Simulate(float deltaTime);
  // onStopped, then the stop action.
  void RaiseStopped();

  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  ParticleRange startLifetime{5.0f};
  ParticleRange startSpeed{5.0f};
  ParticleRange startSize{1.0f};
  // A particle's size at the end of its life as a share of its start size, reached steadily:
  // above 1 smoke and dust spread as they fade.
  float endSizeScale = 1.0f;
  Color startColor = Color::White();
  float gravityModifier = 0;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  ParticleEmission emission;
  ParticleShape shape;
  ParticleStopAction stopAction = ParticleStopAction::None;
  bool useUnscaledTime = false;
  std::shared_ptr<Material> material;  // null: the renderer's default particle material
  Event<> onStopped;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename F>
  void ForEachInHierarchy(bool withChildren, F&& f);
  void StartCycle();
  void AgeParticles(float deltaTime);
  void EmitOverTime(float previousTime, float deltaTime);
  void FireBursts(float from, float to);
  void Spawn();
  float Draw(const ParticleRange& range);

  std::vector<Particle> particles_;
  Random random_;
  int maxParticles_ = 1000;
  float time_ = 0;
  float emitDebt_ = 0;  // fractional particles owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
  bool autoPlayPending_ = false;
};

}  // namespace platform
