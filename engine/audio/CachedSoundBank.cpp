/*
 * Gives each recipe of a bank a clip that knows its shape at once and gets its samples later. The
 * first need for samples runs LoadOrMaster, which takes the cached copy if Restored accepts it,
 * and otherwise masters the recipe and stores the result. Saved and Restored must agree on the
 * layout: channels, frequency, then raw floats.
 */
#include "engine/audio/CachedSoundBank.h"

#include <cstring>

#include "engine/cache/ByteCodec.h"
#include "engine/cache/ContentHash.h"

namespace engine {
namespace {

// Bumped whenever the payload's layout changes.
constexpr std::uint32_t kSavedFormat = 1;

// The recipe's shape is not part of the key; Restored compares it instead.
std::uint64_t KeyOf(const platform::SoundRecipe& recipe, const std::string& synthesiser) {
  return ContentHash()
      .Add(kSavedFormat)
      .Add(synthesiser)
      .Add(recipe.name)
      .Add(recipe.peakDb)
      .Add(static_cast<std::uint8_t>(recipe.loops))
      .value();
}

std::vector<std::uint8_t> Saved(const platform::AudioClip::Samples& made) {
  ByteWriter out;
  out.Put(static_cast<std::int32_t>(made.channels));
  out.Put(static_cast<std::int32_t>(made.frequency));
  out.PutBytes({reinterpret_cast<const std::uint8_t*>(made.samples.data()), made.samples.size() * sizeof(float)});
  return std::move(out.bytes());
}

// A copy of another shape than the recipe's is stale, as one that fails its checks is.
std::optional<platform::AudioClip::Samples> Restored(std::span<const std::uint8_t> saved,
                                                     const platform::AudioClip::Shape& shape) {
  ByteReader in(saved);
  platform::AudioClip::Samples made;
  made.channels = in.Get<std::int32_t>();
  made.frequency = in.Get<std::int32_t>();
  // Fewer than 8 bytes must be refused before the unsigned subtraction below, which would wrap.
  // The header is two floats long, so the whole size can be tested for complete samples.
  if (!in.ok() || saved.size() % sizeof(float) != 0) return std::nullopt;
  const std::span<const std::uint8_t> bytes = in.Take(saved.size() - 2 * sizeof(std::int32_t));
  // A stereo shape of 100 frames expects 200 floats, so 800 bytes after the header.
  const auto expected = static_cast<std::size_t>(shape.frames) * static_cast<std::size_t>(shape.channels);
  if (made.channels != shape.channels || made.frequency != shape.frequency || bytes.size() != expected * sizeof(float))
    return std::nullopt;
  made.samples.resize(expected);
  std::memcpy(made.samples.data(), bytes.data(), bytes.size());
  return made;
}

platform::AudioClip::Samples LoadOrMaster(const platform::SoundRecipe& recipe, const BlobCache& cache,
                                          std::uint64_t key) {
  const std::string name = "sound-" + std::string(recipe.name);
  if (const auto saved = cache.Load(name, key)) {
    if (auto made = Restored(*saved, recipe.shape())) return std::move(*made);
  }
  platform::AudioClip::Samples made = platform::SoundBank::Master(recipe);
  // Reached only if mastering did not throw, so a failed render leaves nothing behind.
  cache.Store(name, key, Saved(made));
  return made;
}

}  // namespace

std::vector<platform::AudioClipPtr> CachedOnDemandClips(const platform::SoundBank& bank, const BlobCache& cache,
                                                        const std::string& synthesiser) {
  std::vector<platform::AudioClipPtr> clips;
  clips.reserve(bank.recipes().size());
  for (const platform::SoundRecipe& recipe : bank.recipes()) {
    const std::uint64_t key = KeyOf(recipe, synthesiser);
    // The recipe is captured by copy but the cache by reference, so the cache must outlive any
    // clip that may still render.
    clips.push_back(std::make_shared<platform::AudioClip>(
        std::string(recipe.name), recipe.shape(), [recipe, cache, key] { return LoadOrMaster(recipe, cache, key); }));
  }
  return clips;
}

}  // namespace engine
