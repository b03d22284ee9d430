// Recipes of results: the win fanfare, the losing line and the crowd that cheers a clash win.
#include <algorithm>
#include <cmath>

#include "content/sounds/Recipes.h"
#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Filters.h"
#include "platform/audio/synth/Instruments.h"
#include "platform/audio/synth/Mixing.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/Oscillator.h"
#include "platform/audio/synth/Reverb.h"

namespace content::recipes {

using namespace platform::synth;

namespace {

struct Cue {
  float at;       // seconds
  float seconds;  // held
  float midi;
  float gain;
  float pan;
};

// One formant of a voice: the vowel's band and its weight.
struct Formant {
  float frequency;
  float gain;
};

// A cheering voice: a buzzing glottal saw, its pitch rising and wavering, shaped by the two
// formants of a vowel and mixed with breath.
Sound CheeringVoice(float seconds, float pitch, const Formant (&vowel)[2], Noise& noise) {
  Oscillator glottis(Waveform::Saw, kSynthRateF);
  Oscillator waver(Waveform::Sine, kSynthRateF, noise.Uniform());
  StateVariableFilter first(vowel[0].frequency, 6.0f, kSynthRateF);
  StateVariableFilter second(vowel[1].frequency, 8.0f, kSynthRateF);
  const Sweep rise{pitch, pitch * noise.Range(1.15f, 1.4f), seconds * 0.4f, 1.0f};
  const float waverRate = noise.Range(4.0f, 7.0f);
  const float attack = noise.Range(0.05f, 0.2f);
  return Render(seconds, [&](float t) {
    const float f = rise.At(t) * (1.0f + 0.03f * waver.Next(waverRate));
    const float source = glottis.Next(f) + 0.4f * noise.White();
    const float voiced = vowel[0].gain * first.BandPass(source) + vowel[1].gain * second.BandPass(source);
    const float x = t / seconds;
    const float shape = std::min(1.0f, t / attack) * (1.0f - x * x);
    return voiced * shape;
  });
}

Sound Clap(std::uint32_t seed) {
  Noise noise(seed);
  StateVariableFilter band(1400.0f, 1.3f, kSynthRateF);
  return Render(0.08f, [&](float t) {
    // Three quick bursts, as palms never meet at once.
    const float bursts = Percussive(t, 0.0005f, 0.004f) + 0.7f * Percussive(t - 0.008f, 0.0005f, 0.004f) +
                         0.5f * Percussive(t - 0.015f, 0.0005f, 0.012f);
    return band.BandPass(noise.White()) * bursts;
  });
}

Sound Cymbal(float seconds, std::uint32_t seed) {
  Noise noise(seed);
  OnePoleHighPass high(5000.0f, kSynthRateF);
  StateVariableFilter shimmer(8500.0f, 2.0f, kSynthRateF);
  return Render(seconds, [&](float t) {
    const float n = noise.White();
    return (0.6f * high.Process(n) + 0.5f * shimmer.BandPass(n)) * Percussive(t, 0.003f, seconds * 0.3f);
  });
}

}  // namespace

// A rising C major arpeggio into a held top C over the full chord, a drum hit and a cymbal.
Sound WinSting() {
  Sound sound = Sound::Silence(2.4f, 2);
  const Cue cues[] = {{0.0f, 0.11f, 72.0f, 0.8f, 0.0f},  {0.13f, 0.11f, 76.0f, 0.8f, 0.0f},
                      {0.26f, 0.11f, 79.0f, 0.8f, 0.0f}, {0.42f, 1.1f, 84.0f, 1.0f, 0.0f},
                      {0.42f, 1.1f, 76.0f, 0.5f, -0.4f}, {0.42f, 1.1f, 79.0f, 0.5f, 0.4f},
                      {0.42f, 1.1f, 60.0f, 0.5f, 0.0f}};
  for (const Cue& cue : cues) MixInto(sound, Brass(NoteFrequency(cue.midi), cue.seconds), cue.at, cue.gain, cue.pan);
  MixInto(sound, Kick(), 0.42f, 1.2f);
  MixInto(sound, Cymbal(1.4f, 51), 0.42f, 0.35f);
  ReverbSettings hall;
  hall.roomSize = 0.75f;
  hall.wet = 0.3f;
  AddReverb(sound, hall);
  return sound;
}

// G, E flat, D, then a long low C over a dark C minor chord: falling, unhurried.
Sound LoseSting() {
  Sound sound = Sound::Silence(2.4f, 2);
  const Cue cues[] = {{0.0f, 0.34f, 67.0f, 1.0f, 0.0f},
                      {0.4f, 0.34f, 63.0f, 1.0f, 0.0f},
                      {0.8f, 0.34f, 62.0f, 1.0f, 0.0f},
                      {1.2f, 0.75f, 60.0f, 1.0f, 0.0f}};
  for (const Cue& cue : cues) MixInto(sound, SoftLead(NoteFrequency(cue.midi), cue.seconds), cue.at, cue.gain, cue.pan);
  const Cue chord[] = {
      {1.2f, 0.6f, 48.0f, 0.5f, 0.0f}, {1.2f, 0.6f, 51.0f, 0.4f, -0.5f}, {1.2f, 0.6f, 55.0f, 0.4f, 0.5f}};
  for (const Cue& cue : chord) MixInto(sound, WarmPad(NoteFrequency(cue.midi), cue.seconds), cue.at, cue.gain, cue.pan);
  ReverbSettings room;
  room.roomSize = 0.65f;
  room.wet = 0.25f;
  AddReverb(sound, room);
  return sound;
}

// A stand of voices on "ah", "eh" and "oh" rising together, clapping, and swelling down.
Sound CrowdCheer() {
  constexpr float kLength = 2.8f;
  constexpr Formant kVowels[3][2] = {
      {{800.0f, 1.0f}, {1200.0f, 0.6f}}, {{530.0f, 1.0f}, {1850.0f, 0.5f}}, {{500.0f, 1.0f}, {900.0f, 0.7f}}};
  Noise noise(52);
  Sound sound = Sound::Silence(kLength, 2);
  for (int i = 0; i < 22; ++i) {
    const float at = noise.Range(0.0f, 0.25f);
    const float seconds = noise.Range(1.2f, 2.1f);
    const float pitch = i % 3 == 0 ? noise.Range(220.0f, 330.0f) : noise.Range(110.0f, 180.0f);
    const float pan = noise.Range(-0.8f, 0.8f);
    const Sound voice = CheeringVoice(seconds, pitch, kVowels[i % 3], noise);
    MixInto(sound, voice, at, 0.25f, pan);
  }
  for (int i = 0; i < 36; ++i) {
    const float x = noise.Uniform();
    const float at = 0.15f + 1.9f * x;
    const float pan = noise.Range(-0.9f, 0.9f);
    MixInto(sound, Clap(53 + static_cast<std::uint32_t>(i)), at, 0.35f * (1.0f - 0.5f * x), pan);
  }
  ReverbSettings arena;
  arena.roomSize = 0.8f;
  arena.wet = 0.35f;
  AddReverb(sound, arena);
  return sound;
}

}  // namespace content::recipes
