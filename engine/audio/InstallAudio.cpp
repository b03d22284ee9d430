#include "engine/audio/InstallAudio.h"

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioListener.h"

namespace engine {

AudioSystem& InstallAudio(platform::World& world, std::unique_ptr<AudioDevice> device, int maxVoices) {
  // Provided in this order so that the world tears the system (and its device) down first.
  world.Provide(std::make_unique<platform::AudioClipLibrary>());
  auto& listener = world.Provide(std::make_unique<platform::AudioListener>());
  return world.Provide(std::make_unique<AudioSystem>(std::move(device), listener, world.time(), maxVoices));
}

NullAudioDevice& InstallHeadlessAudio(platform::World& world, int sampleRate) {
  auto device = std::make_unique<NullAudioDevice>(sampleRate);
  NullAudioDevice& ref = *device;
  InstallAudio(world, std::move(device));
  return ref;
}

}  // namespace engine
