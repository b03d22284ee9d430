// Where mixed sound goes. A device pulls from the mixer: one with its own audio thread (SDL)
// calls AudioMixer::Mix from that thread between Start and Stop; one without (the null device)
// mixes the samples a game frame lasted in OnFrame, on the main thread.
#pragma once

namespace engine {

class AudioMixer;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // The output rate, fixed once the device is open; the mixer is made for it.
  virtual int sampleRate() const = 0;
  // After Start the device may call mixer.Mix at any time until Stop returns.
  virtual void Start(AudioMixer& mixer) = 0;
  virtual void Stop() = 0;
  // Once per game frame, on the main thread, with the frame's real seconds.
  virtual void OnFrame(float realSeconds) {}
};

}  // namespace engine
