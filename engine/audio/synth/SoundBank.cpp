#include "platform/audio/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "platform/audio/synth/Mixing.h"

namespace platform {
namespace {

using synth::kSynthRate;
using synth::Sound;

constexpr float kFadeInSeconds = 0.001f;  // short enough to keep the snap of a transient
constexpr float kFadeOutSeconds = 0.02f;

// Made at once through the on-demand form, which checks the recipe's shape.
AudioClipPtr Mastered(const SoundRecipe& recipe) {
  AudioClipPtr clip = std::make_shared<AudioClip>(std::string(recipe.name), recipe.shape(),
                                                  [&recipe] { return SoundBank::Master(recipe); });
  clip->Render();
  return clip;
}

// The recipe is copied in: the clip may outlive the bank that listed it.
AudioClipPtr OnDemand(const SoundRecipe& recipe) {
  return std::make_shared<AudioClip>(std::string(recipe.name), recipe.shape(),
                                     [recipe] { return SoundBank::Master(recipe); });
}

}  // namespace

// A loop keeps its edges as they are: they already run on into each other.
AudioClip::Samples SoundBank::Master(const SoundRecipe& recipe) {
  Sound sound = recipe.make();
  synth::RemoveDc(sound);
  if (!recipe.loops) synth::FadeEdges(sound, kFadeInSeconds, kFadeOutSeconds);
  synth::NormalizePeak(sound, recipe.peakDb);
  return {sound.channels, kSynthRate, std::move(sound.samples)};
}

const SoundRecipe* SoundBank::Find(std::string_view name) const {
  const auto it = std::find_if(recipes_.begin(), recipes_.end(), [&](const SoundRecipe& r) { return r.name == name; });
  return it == recipes_.end() ? nullptr : &*it;
}

AudioClipPtr SoundBank::Synthesize(std::string_view name) const {
  const SoundRecipe* recipe = Find(name);
  return recipe ? Mastered(*recipe) : nullptr;
}

std::vector<AudioClipPtr> SoundBank::SynthesizeAll() const {
  std::vector<AudioClipPtr> clips(recipes_.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // From the back: the long loops listed last start first, and the short effects fill in.
    for (std::size_t i = next++; i < clips.size(); i = next++) {
      const std::size_t index = clips.size() - 1 - i;
      clips[index] = Mastered(recipes_[index]);
    }
  };
  // The music loops take most of the time; a handful of workers runs them side by side.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::jthread> threads;
  for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  return clips;
}

std::vector<AudioClipPtr> SoundBank::OnDemandClips() const {
  std::vector<AudioClipPtr> clips;
  clips.reserve(recipes_.size());
  for (const SoundRecipe& recipe : recipes_) clips.push_back(OnDemand(recipe));
  return clips;
}

void SoundBank::AddAllTo(AudioClipLibrary& library) const {
  for (AudioClipPtr& clip : OnDemandClips()) library.Add(std::move(clip));
}

AudioClipPtr SoundBank::FindOrSynthesize(AudioClipLibrary& library, std::string_view name) const {
  if (AudioClipPtr clip = library.Find(name)) return clip;
  AudioClipPtr made = Synthesize(name);
  if (made) library.Add(made);
  return made;
}

}  // namespace platform
