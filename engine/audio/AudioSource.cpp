/*
 * Plays one clip, with one-shots over it, through a mixer channel that is opened by the first play
 * rather than at construction. Until then the settings rest in the fields and Channel pushes them
 * on opening; afterwards each setter pushes the whole set. Without a channel, queries answer false
 * or 0 and the stop, pause and seek calls do nothing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

engine::AudioMixer* MixerOf(const World& world) {
  auto* system = world.TryGet<engine::AudioSystem>();
  return system ? &system->mixer() : nullptr;
}

}  // namespace

AudioSource::~AudioSource() {
  if (channel_ == 0) return;
  // The world may have no audio system here, and then there is no channel to close.
  if (engine::AudioMixer* mixer = MixerOf(world())) mixer->CloseChannel(channel_);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  // One-shots play on. Because the old clip voice ends, a Play after a pause starts the new clip
  // instead of resuming.
  if (channel_ != 0) MixerOf(world())->StopClip(channel_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  PushParameters();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.0f, 3.0f);
  PushParameters();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  PushParameters();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  PushParameters();
}

void AudioSource::Play() { StartClip(0.0f); }

void AudioSource::PlayDelayed(float delay) { StartClip(delay); }

void AudioSource::StartClip(float delay) {
  if (!clip_ || !isActiveAndEnabled()) return;
  const std::uint32_t channel = Channel();
  if (channel == 0) return;
  engine::AudioMixer& mixer = *MixerOf(world());
  // After a pause at 2 s, Play goes on from 2 s, while PlayDelayed(1) restarts the clip from 0
  // after a second. A source that is not paused restarts in both cases.
  if (delay == 0.0f && mixer.Resume(channel)) return;
  mixer.Play(channel, clip_, delay);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  if (const std::uint32_t channel = Channel()) MixerOf(world())->PlayOneShot(channel, clip, volumeScale);
}

void AudioSource::Stop() {
  if (channel_ != 0) MixerOf(world())->Stop(channel_);
}

void AudioSource::Pause() {
  if (channel_ != 0) MixerOf(world())->SetPaused(channel_, true);
}

void AudioSource::UnPause() {
  if (channel_ != 0) MixerOf(world())->SetPaused(channel_, false);
}

bool AudioSource::isPlaying() const { return channel_ != 0 && MixerOf(world())->IsPlaying(channel_); }

float AudioSource::time() const { return channel_ != 0 ? MixerOf(world())->Time(channel_) : 0.0f; }

void AudioSource::SetTime(float seconds) {
  if (channel_ != 0) MixerOf(world())->SetTime(channel_, seconds);
}

void AudioSource::Start() {
  started_ = true;
  if (playOnAwake_) Play();
}

// The first enable comes before the scene builder has set the clip; Start plays that one.
void AudioSource::OnEnable() {
  if (started_ && playOnAwake_) Play();
}

// Ends one-shots as well as the clip.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::PushParameters() {
  if (channel_ == 0) return;
  MixerOf(world())->SetParameters(channel_, {volume_, pitch_, mute_, loop_});
}

std::uint32_t AudioSource::Channel() {
  if (channel_ != 0) return channel_;
  engine::AudioMixer* mixer = MixerOf(world());
  // Plays are dropped without an audio system; the next one looks again.
  if (!mixer) return 0;
  channel_ = mixer->OpenChannel();
  PushParameters();
  return channel_;
}

}  // namespace platform
