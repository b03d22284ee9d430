// Clips synthesised from their recipes and mastered alike: DC removed, one-shots faded in and out
// so they never click, peaks normalised to each recipe's level. Synthesis is deterministic: the
// same bytes on every run, whenever a clip is made. The game lists its clips and recipes; the
// engine does the synthesis and mastering.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/synth/Sound.h"

namespace platform {

struct SoundRecipe {
  std::string_view name;  // the clip's name in the library
  synth::Sound (*make)();
  float peakDb;  // level the mastered clip peaks at
  bool loops;    // wraps seamlessly, for a looping source; its edges are kept as they are
  // What `make` renders, at synth::kSynthRate: a clip's length is known before it is made, so a
  // clip that plays where nobody hears it is never synthesised. A sound of another shape fails.
  int channels;
  int frames;

  AudioClip::Shape shape() const { return {channels, synth::kSynthRate, frames}; }
};

class SoundBank {
 public:
  constexpr explicit SoundBank(std::span<const SoundRecipe> recipes) : recipes_(recipes) {}

  std::span<const SoundRecipe> recipes() const { return recipes_; }

  // One recipe synthesised and mastered.
  static AudioClip::Samples Master(const SoundRecipe& recipe);

  // The mastered clip of this name; null for a name the bank does not list.
  AudioClipPtr Synthesize(std::string_view name) const;
  // Every clip, in the order of the recipes. Recipes run on a few worker threads.
  std::vector<AudioClipPtr> SynthesizeAll() const;
  // Every clip, in the order of the recipes, each synthesised the first time its samples are
  // read (AudioClip's on-demand form, shape given): a clip nobody mixes costs nothing.
  std::vector<AudioClipPtr> OnDemandClips() const;
  // Adds every clip to the library under its name, synthesised on demand.
  void AddAllTo(AudioClipLibrary& library) const;
  // The library's clip of this name, or one synthesised now and added, when the host did not
  // make the whole bank; null for a name the bank does not list.
  AudioClipPtr FindOrSynthesize(AudioClipLibrary& library, std::string_view name) const;

 private:
  const SoundRecipe* Find(std::string_view name) const;

  std::span<const SoundRecipe> recipes_;
};

}  // namespace platform
