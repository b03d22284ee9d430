// A sound player on an object. It plays its own clip (Play, optionally looping) and any number of
// fire-and-forget one-shots (PlayOneShot) that share its volume, pitch, mute and pause. A source
// is heard only while its component is active and enabled: disabling it stops its sounds, and
// with playOnAwake it plays its clip when it first starts and each time it is enabled again.
// The sound itself is mixed by the world's audio system; without one a source stays silent.
#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"

namespace platform {

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  // A different clip stops the one playing; it starts with the next Play.
  void SetClip(AudioClipPtr clip);

  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1; applies to sounds already playing
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // playback rate, clamped to 0..3
  bool mute() const { return mute_; }
  void SetMute(bool mute);  // silent, but sounds go on playing
  bool loop() const { return loop_; }
  void SetLoop(bool loop);  // applies to the clip's voice, also while it plays
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
  // Kept for scene content; sound is not positioned yet.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend) { spatialBlend_ = blend; }

  // Plays the clip from the start; on a paused source it resumes instead.
  void Play();
  // Plays the clip after `delay` real seconds.
  void PlayDelayed(float delay);
  // Plays `clip` once at volume * volumeScale, beside whatever else this source plays.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();

  // True while the clip or a one-shot plays (not while paused).
  bool isPlaying() const;
  // Seconds into the clip's voice; 0 when it does not play.
  float time() const;
  void SetTime(float seconds);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PushParameters();
  void StartClip(float delay);
  std::uint32_t Channel();  // opens the mixer channel on first use; 0 without audio

  AudioClipPtr clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  bool playOnAwake_ = true;
  float spatialBlend_ = 0.0f;
  bool started_ = false;
  std::uint32_t channel_ = 0;
};

}  // namespace platform
