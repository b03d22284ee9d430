// Makes the game's sounds at start from sounds.json: each clip is a sequence of notes (frequency
// in Hz, 0 for a rest, and seconds) played with one waveform, a short attack and release per note,
// at the clip's volume. The clips go to the world's clip library by name.
#pragma once

#include <filesystem>

#include "content/JsonField.h"
#include "platform/audio/AudioClip.h"

namespace platform {
class AudioClipLibrary;
}

namespace content {

inline constexpr int kSynthRate = 22050;

platform::AudioClipPtr SynthesiseClip(const JsonField& clip);
// Every clip of the file, added to `library`.
void SynthesiseSounds(const std::filesystem::path& file, platform::AudioClipLibrary& library);

}  // namespace content
