#include "engine/audio/synth/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "engine/audio/synth/Mixing.h"
#include "engine/audio/synth/Recipes.h"
#include "engine/audio/synth/SoundNames.h"

namespace engine {
namespace {

constexpr float kEffectPeakDb = -3.0f;
constexpr float kMusicPeakDb = -9.0f;
constexpr float kAmbiencePeakDb = -14.0f;
constexpr float kFadeInSeconds = 0.001f;  // short enough to keep the snap of a transient
constexpr float kFadeOutSeconds = 0.02f;

struct Recipe {
  std::string_view name;
  Sound (*make)();
  float peakDb;
};

using namespace SoundNames;

constexpr Recipe kRecipes[] = {
    {kBowDraw, recipes::BowDraw, kEffectPeakDb},
    {kBowRelease, recipes::BowRelease, kEffectPeakDb},
    {kArrowWhistle, recipes::ArrowWhistle, kEffectPeakDb},
    {kSpearThrow, recipes::SpearThrow, kEffectPeakDb},
    {kAxeThrow, recipes::AxeThrow, kEffectPeakDb},
    {kHitWood, recipes::HitWood, kEffectPeakDb},
    {kHitSteel, recipes::HitSteel, kEffectPeakDb},
    {kHitFruit, recipes::HitFruit, kEffectPeakDb},
    {kHitGlass, recipes::HitGlass, kEffectPeakDb},
    {kHitConcrete, recipes::HitConcrete, kEffectPeakDb},
    {kMiss, recipes::Miss, kEffectPeakDb},
    {kBodyHit, recipes::BodyHit, kEffectPeakDb},
    {kHeavyImpact, recipes::HeavyImpact, kEffectPeakDb},
    {kButtonClick, recipes::ButtonClick, kEffectPeakDb},
    {kUiPop, recipes::UiPop, kEffectPeakDb},
    {kPanelWhoosh, recipes::PanelWhoosh, kEffectPeakDb},
    {kCountdownTick, recipes::CountdownTick, kEffectPeakDb},
    {kScoreTick, recipes::ScoreTick, kEffectPeakDb},
    {kCoinTick, recipes::CoinTick, kEffectPeakDb},
    {kGemTick, recipes::GemTick, kEffectPeakDb},
    {kCoinBurst, recipes::CoinBurst, kEffectPeakDb},
    {kStarDing1, recipes::StarDing1, kEffectPeakDb},
    {kStarDing2, recipes::StarDing2, kEffectPeakDb},
    {kStarDing3, recipes::StarDing3, kEffectPeakDb},
    {kWinSting, recipes::WinSting, kEffectPeakDb},
    {kLoseSting, recipes::LoseSting, kEffectPeakDb},
    {kCrowdCheer, recipes::CrowdCheer, kEffectPeakDb},
    {kMenuMusic, recipes::MenuMusic, kMusicPeakDb},
    {kShopMusic, recipes::ShopMusic, kMusicPeakDb},
    {kWindAmbience, recipes::WindAmbience, kAmbiencePeakDb},
};

const Recipe* FindRecipe(std::string_view name) {
  const auto it = std::find_if(std::begin(kRecipes), std::end(kRecipes), [&](const Recipe& r) { return r.name == name; });
  return it == std::end(kRecipes) ? nullptr : &*it;
}

bool Loops(std::string_view name) {
  return std::any_of(kAllSounds.begin(), kAllSounds.end(), [&](const SoundEntry& e) { return e.name == name && e.loops; });
}

// A loop keeps its edges as they are: they already run on into each other.
platform::AudioClipPtr Master(const Recipe& recipe) {
  Sound sound = recipe.make();
  RemoveDc(sound);
  if (!Loops(recipe.name)) FadeEdges(sound, kFadeInSeconds, kFadeOutSeconds);
  NormalizePeak(sound, recipe.peakDb);
  return std::make_shared<platform::AudioClip>(std::string(recipe.name), sound.channels, kSynthRate,
                                               std::move(sound.samples));
}

}  // namespace

platform::AudioClipPtr SynthesizeSound(std::string_view name) {
  const Recipe* recipe = FindRecipe(name);
  return recipe ? Master(*recipe) : nullptr;
}

std::vector<platform::AudioClipPtr> SynthesizeAllSounds() {
  std::vector<platform::AudioClipPtr> clips(kAllSounds.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // From the back: the long loops listed last start first, and the short effects fill in.
    for (std::size_t i = next++; i < clips.size(); i = next++) {
      const std::size_t index = clips.size() - 1 - i;
      clips[index] = SynthesizeSound(kAllSounds[index].name);
    }
  };
  // The music loops take most of the time; a handful of workers runs them side by side.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::jthread> threads;
  for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  return clips;
}

void SynthesizeGameSounds(platform::AudioClipLibrary& library) {
  for (platform::AudioClipPtr& clip : SynthesizeAllSounds()) library.Add(std::move(clip));
}

platform::AudioClipPtr FindOrSynthesizeSound(platform::AudioClipLibrary& library, std::string_view name) {
  if (platform::AudioClipPtr clip = library.Find(name)) return clip;
  platform::AudioClipPtr made = SynthesizeSound(name);
  if (made) library.Add(made);
  return made;
}

}  // namespace engine
