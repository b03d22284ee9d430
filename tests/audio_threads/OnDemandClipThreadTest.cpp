// Clips made on demand under threads: many threads reading one clip at once render it once and
// all read the same samples; the prefetch renders a bank on its workers while the main thread
// plays clips from it, and ends cleanly when dropped before it has finished.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "../audio/ClipFactory.h"
#include "engine/audio/ClipPrefetch.h"
#include "engine/audio/InstallAudio.h"
#include "platform/audio/AudioSource.h"

namespace {

using audio_test::CountedClip;

TEST(OnDemandClipThreads, ConcurrentReadersRenderOnceAndSeeTheSameSamples) {
  std::atomic<int> renders{0};
  const platform::AudioClipPtr clip = CountedClip(renders, 0.5f, 0.5f, 2);
  std::atomic<int> wrong{0};
  {
    std::vector<std::jthread> readers;
    for (int t = 0; t < 8; ++t) {
      readers.emplace_back([&] {
        if (clip->frames() != 24000 || clip->samples().size() != 48000u || clip->samples()[47999] != 0.5f) ++wrong;
      });
    }
  }
  EXPECT_EQ(renders, 1);
  EXPECT_EQ(wrong, 0);
}

TEST(OnDemandClipThreads, PrefetchRendersEveryClipWhileTheMainThreadPlaysThem) {
  platform::World world;
  engine::InstallHeadlessAudio(world);
  std::vector<std::atomic<int>> renders(16);
  std::vector<platform::AudioClipPtr> clips;
  for (auto& count : renders) clips.push_back(CountedClip(count, 0.1f, 0.05f));
  auto& source = world.CreateGameObject("speaker").AddComponent<platform::AudioSource>();
  source.SetPlayOnAwake(false);
  {
    const engine::ClipPrefetch prefetch(clips);
    for (const platform::AudioClipPtr& clip : clips) {
      source.PlayOneShot(clip);
      world.RunFrame(0.02f);
    }
  }
  for (const auto& count : renders) EXPECT_EQ(count, 1);
}

TEST(OnDemandClipThreads, APrefetchDroppedEarlyLeavesTheRestToTheirFirstRead) {
  std::vector<std::atomic<int>> renders(64);
  std::vector<platform::AudioClipPtr> clips;
  for (auto& count : renders) clips.push_back(CountedClip(count, 0.1f, 1.0f));
  { const engine::ClipPrefetch prefetch(clips, 2); }
  for (const platform::AudioClipPtr& clip : clips) EXPECT_EQ(clip->frames(), 48000);
  for (const auto& count : renders) EXPECT_EQ(count, 1);
}

}  // namespace
