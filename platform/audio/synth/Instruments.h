// Voices the sound recipes and the music are played on: struck resonant bodies (sums of
// decaying modes), drums, and the melodic instruments of the music loops. Each returns one
// mono note as a Sound that starts at its onset and lasts until it has died away.
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Sound.h"

namespace platform::synth {

// The frequency of a MIDI note number (69 is A4, 440 Hz).
float NoteFrequency(float midi);

// One resonance of a struck body: a sine at `frequency` that starts at `gain` and decays with
// time constant `tau` seconds.
struct Mode {
  float frequency;
  float gain;
  float tau;
};
Sound StruckModes(std::span<const Mode> modes, float seconds);

// Drums of the music loops.
Sound Kick();
Sound Snare(std::uint32_t seed);
Sound HiHat(std::uint32_t seed);
Sound Shaker(std::uint32_t seed);

// Melodic voices; `seconds` is how long the key is held, the release comes after it.
Sound SoftLead(float frequency, float seconds);                   // triangle and sine, delayed vibrato
Sound SynthBass(float frequency, float seconds);                  // filtered saw over a sine sub
Sound WarmPad(float frequency, float seconds);                    // detuned triangles, slow swell
Sound Pluck(float frequency, float seconds, std::uint32_t seed);  // plucked string (Karplus-Strong)
Sound Marimba(float frequency);                                   // wooden bar, hard mallet
Sound Bell(float frequency, float seconds);                       // bright partials, long ring
Sound Brass(float frequency, float seconds);                      // saw with a swelling filter, fanfare lead

// Air rushing past: noise through a resonant band that glides along `band` (Hz over time),
// swelling in and out over `seconds`, loudest at `peakAt` (0..1 of the length).
Sound Whoosh(float seconds, const Sweep& band, float q, float peakAt, std::uint32_t seed);

}  // namespace platform::synth
