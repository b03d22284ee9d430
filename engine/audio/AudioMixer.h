// Mixes every playing voice into interleaved stereo float for an audio device. The main thread
// opens a channel per sound source and starts, stops and tunes voices on it; the device calls
// Mix from its own thread (or, for the null device, once per game frame). One mutex guards the
// voice and channel tables; Mix holds it for one block, allocates nothing and never frees a clip:
// the main thread keeps each voice's clip alive until it reuses the voice's slot.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"

namespace engine {

class AudioMixer {
 public:
  using ChannelId = std::uint32_t;  // 0 is no channel

  // Per-channel settings a source pushes whenever one of them changes.
  struct ChannelParameters {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool loop = false;  // of the channel's clip voice; one-shots never loop
  };

  AudioMixer(int sampleRate, const platform::AudioListener& listener, int maxVoices = 64);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int sampleRate() const { return sampleRate_; }
  int maxVoices() const { return static_cast<int>(voices_.size()); }

  // --- main thread -------------------------------------------------------------------------
  ChannelId OpenChannel();
  void CloseChannel(ChannelId channel);  // ends its voices
  void SetParameters(ChannelId channel, const ChannelParameters& parameters);
  // Restarts the channel's clip voice with `clip` after `delaySeconds`; it also unpauses.
  void Play(ChannelId channel, platform::AudioClipPtr clip, float delaySeconds = 0.0f);
  void PlayOneShot(ChannelId channel, platform::AudioClipPtr clip, float volumeScale);
  void Stop(ChannelId channel);      // every voice of the channel
  void StopClip(ChannelId channel);  // only its clip voice
  void SetPaused(ChannelId channel, bool paused);
  // Unpauses a paused channel; true when it holds a clip voice that now goes on.
  bool Resume(ChannelId channel);
  // A voice of the channel is playing, or waiting out its delay, and the channel is not paused.
  bool IsPlaying(ChannelId channel) const;
  float Time(ChannelId channel) const;  // seconds into the clip voice, 0 without one
  void SetTime(ChannelId channel, float seconds);
  // Holds all sound while the application is in the background.
  void SetApplicationPaused(bool paused);
  // Whether the device mixes samples (on by default). While it does, Play makes an on-demand
  // clip's samples, so that Mix never waits for a synthesis on the device thread; while it only
  // advances the voices, a clip that knows its shape is never made.
  void SetMixesSamples(bool mixes) { mixesSamples_ = mixes; }
  int activeVoices() const;

  // --- device thread -----------------------------------------------------------------------
  // Writes `frames` stereo frames (2 * frames floats) to `out`, advancing every voice.
  void Mix(float* out, int frames);
  // Moves every voice on by `frames` output frames exactly as Mix would, without making samples:
  // for a device that nobody hears.
  void Advance(int frames);

 private:
  struct Channel {
    ChannelParameters parameters;
    bool open = false;
    bool paused = false;
  };
  struct Voice {
    const platform::AudioClip* clip = nullptr;
    double position = 0;        // in clip frames
    long long delayFrames = 0;  // output frames before it starts
    float volumeScale = 1.0f;
    std::uint64_t serial = 0;   // start order, for stealing the oldest one-shot
    std::uint32_t channel = 0;  // index into channels_
    bool active = false;
    bool oneShot = false;
  };

  void Prepare(const platform::AudioClip& clip) const;
  Channel* Find(ChannelId channel);
  const Channel* Find(ChannelId channel) const;
  int ClipVoiceOf(std::uint32_t channelIndex) const;
  int AcquireVoice();
  void StartVoice(int slot, std::uint32_t channelIndex, platform::AudioClipPtr clip, bool oneShot, float volumeScale,
                  long long delayFrames);
  void EndVoices(std::uint32_t channelIndex, bool clipOnly);
  void MixVoice(Voice& voice, const Channel& channel, float listenerVolume, float* out, int frames);
  void AdvanceVoice(Voice& voice, const Channel& channel, int frames);
  // The first frame of the block the voice sounds in, after what is left of its delay.
  static int ConsumeDelay(Voice& voice, int frames);
  double StepOf(const Voice& voice, const Channel& channel) const;
  // Wraps a loop that reached its end, or stops the voice, so IsPlaying turns false with this block.
  static void EndBlock(Voice& voice, int length, bool loop);

  const int sampleRate_;
  const platform::AudioListener& listener_;
  mutable std::mutex mutex_;
  std::vector<Channel> channels_;
  std::vector<Voice> voices_;
  std::vector<platform::AudioClipPtr> voiceClips_;  // main thread's hold on each slot's clip
  std::vector<std::uint32_t> freeChannels_;
  std::uint64_t nextSerial_ = 1;
  bool applicationPaused_ = false;
  bool mixesSamples_ = true;  // main thread's
};

}  // namespace engine
