/*
 * Feeds the mixer's output to an SDL output device. Opening claims the audio subsystem and a
 * paused device; Start publishes the mixer through an atomic pointer and unpauses, after which
 * SDL's audio thread reads that pointer in the callback and has the mixer fill each block. The
 * installer at the end chooses between this device and the silent one, so its caller gets an audio
 * system either way.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/InstallAudio.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL starts every device paused: nothing calls Pull before Start.
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBlockFrames;
  wanted.callback = &SdlAudioDevice::Pull;
  // The callback gets this raw pointer; the object is on the heap, so its address holds while the
  // unique_ptr moves.
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  // Returning null here still destroys the device object, and its destructor gives back the
  // subsystem claimed above.
  if (device->device_ == 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  device->driver_ = driver ? driver : "unknown";
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Start(AudioMixer& mixer) {
  // Stored before unpausing, so the first callback after it already finds the mixer.
  mixer_.store(&mixer, std::memory_order_release);
  SDL_PauseAudioDevice(device_, 0);
}

// Pausing and then taking the device lock waits out a callback already running, so the mixer
// is never touched after Stop returns.
void SdlAudioDevice::Stop() {
  SDL_PauseAudioDevice(device_, 1);
  SDL_LockAudioDevice(device_);
  mixer_.store(nullptr, std::memory_order_release);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::Pull(void* self, std::uint8_t* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  // A stereo float frame takes 8 bytes, so 8192 bytes make 1024 frames.
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  AudioMixer* mixer = static_cast<SdlAudioDevice*>(self)->mixer_.load(std::memory_order_acquire);
  if (!mixer) {
    std::fill(out, out + 2 * frames, 0.0f);
    return;
  }
  mixer->Mix(out, frames);
}

AudioSystem& InstallSdlAudio(platform::World& world, int maxVoices) {
  std::string error;
  std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(error);
  if (!device) {
    world.log().Warning("audio: no output device (" + error + "); mixing silently");
    return InstallAudio(world, std::make_unique<NullAudioDevice>(SdlAudioDevice::kSampleRate), maxVoices);
  }
  world.log().Write("audio: SDL output on " + device->driver() + " (" + std::to_string(SdlAudioDevice::kSampleRate) +
                    " Hz, float32 stereo, " + std::to_string(SdlAudioDevice::kBlockFrames) + " frames)");
  return InstallAudio(world, std::move(device), maxVoices);
}

}  // namespace engine
