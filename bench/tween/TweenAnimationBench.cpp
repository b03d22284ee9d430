// Frame cost and heap allocations per frame of the tween and animation phases in steady state:
// many looping tweens with update callbacks, and animators with layers, cross-fades and events.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/InstallAnimation.h"
#include "engine/tween/InstallTweens.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "support/AllocationCounter.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<AnimationClip> Swing(const char* name, float amplitude) {
  auto clip = std::make_shared<AnimationClip>(name, WrapMode::Loop);
  for (const char* bone : {"Spine", "Spine/Arm_L", "Spine/Arm_R"}) {
    clip->Rotation(bone, 0, math::Euler(0, 0, 0))
        .Rotation(bone, 0.5f, math::Euler(amplitude, 0, 0))
        .Rotation(bone, 1, math::Euler(0, 0, 0))
        .Position(bone, 0, Vec3(0))
        .Position(bone, 1, Vec3(0, amplitude * 0.01f, 0));
  }
  clip->SetInterpolation(Interpolation::Smooth).Event(0.5f, "Step");
  return clip;
}

// One bool drives both directions of the Base layer, so flipping IsDraw is enough to start a
// cross-fade. At 60 frames a second, the 0.2 duration spans 12 frames.
std::shared_ptr<const AnimatorController> Controller() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("IsDraw", AnimatorParameterType::Bool);
  const int base = c->AddLayer("Base");
  c->AddState(base, "Idle", Swing("Idle", 10));
  c->AddState(base, "Draw", Swing("Draw", 30));
  c->AddTransition(base, "Idle", "Draw").When("IsDraw", AnimatorConditionMode::If).Duration(0.2f);
  c->AddTransition(base, "Draw", "Idle").When("IsDraw", AnimatorConditionMode::IfNot).Duration(0.2f);
  const int upper = c->AddLayer("Upper", 0.5f);
  c->AddState(upper, "Hold", Swing("Hold", 20));
  return c;
}

void TweensAndAnimators(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World world;
  Tweens& tweens = engine::InstallTweens(world);
  engine::InstallAnimation(world);
  // The animators share this one controller, so its clips are built once, however many rigs there
  // are.
  const auto controller = Controller();
  int steps = 0;
  float sink = 0;
  std::vector<Animator*> animators;
  for (int i = 0; i < count; ++i) {
    GameObject& rig = world.CreateGameObject("Rig" + std::to_string(i));
    GameObject& spine = world.CreateGameObject("Spine", &rig.transform());
    world.CreateGameObject("Arm_L", &spine.transform());
    world.CreateGameObject("Arm_R", &spine.transform());
    Animator& animator = rig.AddComponent<Animator>();
    animator.SetController(controller);
    animator.SetEventHandler("Step", [&steps] { ++steps; });
    animators.push_back(&animator);
    Animation& player = spine.AddComponent<Animation>();
    player.AddClip(Swing("Bob", 5));
    // Negative loop counts keep both tweens running for the whole benchmark, so the load per frame
    // does not fall off as tweens finish. With 100 rigs that is 200 tweens.
    tweens.Move(rig.transform(), Vec3(1, 0, 0), 0.7f).SetLoops(-1).SetEase(Ease::InOutFlash, 3);
    tweens.Value(&rig, 0.0f, 1.0f, 0.3f, [&sink](float v) { sink += v; }).SetLoops(-1).SetUpdate(true);
  }
  long long frame = 0;
  const auto runFrame = [&] {
    // IsDraw flips every 30 frames, half a second, which leaves a 12-frame fade time to end before
    // the next flip.
    if (++frame % 30 == 0) {
      for (Animator* a : animators) a->SetBool("IsDraw", !a->GetBool("IsDraw"));
    }
    world.RunFrame(kFrame);
  };
  // These 120 frames flip IsDraw at 30, 60, 90 and 120, so both directions have been requested
  // before counting starts.
  for (int i = 0; i < 120; ++i) runFrame();  // warm up: bindings, first transitions

  std::uint64_t allocations = 0;
  std::uint64_t frames = 0;
  for (auto _ : state) {
    // The scope covers a single frame, which keeps the benchmark loop's own work out of the count.
    const bench::AllocationScope scope;
    runFrame();
    allocations += scope.Count();
    ++frames;
  }
  benchmark::DoNotOptimize(sink);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  // This is a running total, not an average: it includes the warm-up's events and grows with the
  // number of iterations.
  state.counters["events"] = steps;
}
// Running 10 and 100 rigs shows whether cost and allocations grow with the number of rigs.
BENCHMARK(TweensAndAnimators)->Arg(10)->Arg(100);

}  // namespace
