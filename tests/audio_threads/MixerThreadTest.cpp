// The mixer under a real audio thread: a device thread mixes block after block while the main
// thread starts, stops, retunes and destroys sources, the way a game frame does.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/InstallAudio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace {

// A device with its own thread, as the sound-card device has.
class ThreadedDevice final : public engine::AudioDevice {
 public:
  int sampleRate() const override { return 48000; }
  void Start(engine::AudioMixer& mixer) override {
    thread_ = std::thread([this, &mixer] { Run(mixer); });
  }
  void Stop() override {
    // The flag must clear before the join, or Run would loop on and the join never return. The
    // joinable check lets Stop run without a Start, or twice.
    running_ = false;
    if (thread_.joinable()) thread_.join();
  }

  std::atomic<long long> blocks{0};
  std::atomic<bool> outOfRange{false};

 private:
  void Run(engine::AudioMixer& mixer) {
    std::vector<float> block(256 * 2);
    while (running_) {
      mixer.Mix(block.data(), 256);
      for (float s : block) {
        // NaN compares false with both bounds, so the range test alone would let it through;
        // isfinite catches it.
        if (!std::isfinite(s) || s < -1.0f || s > 1.0f) outOfRange = true;
      }
      ++blocks;
      std::this_thread::yield();
    }
  }

  // Stop must have joined this before the device is destroyed, since destroying a joinable
  // std::thread terminates the program.
  std::thread thread_;
  // Nothing sets this back to true, so a device mixes for one Start only.
  std::atomic<bool> running_{true};
};

platform::AudioClipPtr Tone(float frequency, float seconds) {
  // 0.05 seconds gives 2205 samples, at a rate different from the device's 48000.
  std::vector<float> samples(static_cast<std::size_t>(seconds * 44100));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.8f * std::sin(6.2831853f * frequency * i / 44100.0f);
  return std::make_shared<platform::AudioClip>("tone", 1, 44100, std::move(samples));
}

TEST(MixerThreads, MainThreadChangesVoicesWhileTheDeviceMixes) {
  auto device = std::make_unique<ThreadedDevice>();
  ThreadedDevice& threaded = *device;  // owned by the world's audio system from here on
  {
    platform::World world;
    engine::AudioSystem& audio = engine::InstallAudio(world, std::move(device), 16);
    auto& listener = world.Get<platform::AudioListener>();
    std::vector<platform::AudioSource*> sources;
    for (int i = 0; i < 8; ++i) {
      auto& source = world.CreateGameObject("source").AddComponent<platform::AudioSource>();
      source.SetPlayOnAwake(false);
      sources.push_back(&source);
    }

    // At least 4000 steps, and more until 200 blocks are mixed, so a fast main thread cannot
    // finish before the two have really overlapped.
    for (int step = 0; step < 4000 || threaded.blocks < 200; ++step) {
      // Eight sources against seven actions share no factor, so over 56 steps each source slot
      // meets each action: slot 0 gets action 0 at step 0 and action 1 at step 8.
      platform::AudioSource& source = *sources[static_cast<std::size_t>(step) % sources.size()];
      switch (step % 7) {
        case 0: source.PlayOneShot(Tone(440.0f + step % 100, 0.01f), 0.7f); break;
        case 1:
          source.SetClip(Tone(220.0f, 0.05f));
          source.SetLoop(step % 2 == 0);
          source.Play();
          break;
        case 2: source.SetVolume(static_cast<float>(step % 10) / 10.0f); break;
        case 3: source.Pause(); break;
        case 4: source.Play(); break;
        case 5: source.Stop(); break;
        case 6:
          listener.SetVolume(static_cast<float>(step % 3) / 2.0f);
          (void)source.isPlaying();
          break;
      }
      if (step % 500 == 499) {  // a source destroyed and replaced mid-sound
        world.Destroy(source.gameObject());
        auto& fresh = world.CreateGameObject("source").AddComponent<platform::AudioSource>();
        fresh.SetPlayOnAwake(false);
        fresh.PlayOneShot(Tone(330.0f, 0.2f));
        // The slot must take the new source, or a later step would use the destroyed one. Steps
        // 499 and 999 replace slots 3 and 7.
        sources[static_cast<std::size_t>(step) % sources.size()] = &fresh;
      }
      world.RunFrame(0.0f);
    }

    // Looping clips would not end by themselves, so every source is stopped before the count.
    for (auto* source : sources) source->Stop();
    EXPECT_EQ(audio.mixer().activeVoices(), 0);
    // Read inside this scope, while the world still owns the device.
    EXPECT_FALSE(threaded.outOfRange.load());
  }
}

}  // namespace
