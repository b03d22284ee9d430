// Mixing and mastering helpers of the synthesiser: layering sounds at a time and pan, gain and
// peak normalisation, DC removal, click-free edges, and the two ways a loop is closed so that
// its last sample runs on into its first.
#pragma once

#include "platform/audio/synth/Sound.h"

namespace platform::synth {

// Adds `sound` into `into` starting `atSeconds` in, cut at the end of `into`. A mono sound
// mixed into a stereo one is panned at constant power (`pan` -1 left .. +1 right).
void MixInto(Sound& into, const Sound& sound, float atSeconds, float gain = 1.0f, float pan = 0.0f);
// As MixInto, from a frame position.
void MixAtFrame(Sound& into, const Sound& sound, int atFrame, float gain = 1.0f, float pan = 0.0f);

// A stereo sound from two mono sounds of the same length.
Sound Interleave(const Sound& left, const Sound& right);

void ApplyGain(Sound& sound, float gain);
float Peak(const Sound& sound);
// Scales the sound so that its peak is `dbfs` (e.g. -3); silence stays silence.
void NormalizePeak(Sound& sound, float dbfs);
// Subtracts each channel's mean.
void RemoveDc(Sound& sound);
// Raised-cosine fades over the first and last seconds given; the edge samples become zero.
void FadeEdges(Sound& sound, float fadeInSeconds, float fadeOutSeconds);
// Soft saturation, tanh(drive * x) / tanh(drive): rounds transients, adds grit.
void Saturate(Sound& sound, float drive);

// Closes a loop rendered with a decaying tail: everything past `loopFrames` is added back onto
// the start, as the tail would sound over the loop's next pass, and the sound is cut there.
void FoldTail(Sound& sound, int loopFrames);
// Closes a loop of steady sound rendered `loopFrames` plus an overlap long: the overlap is
// crossfaded (at constant power) into the start, so the cut is heard as the start itself.
void CrossfadeLoop(Sound& sound, int loopFrames);

}  // namespace platform::synth
