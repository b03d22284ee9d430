// Recipes of the two music loops. Each is written as note lists in beats and rendered into a
// buffer longer than the loop; the room is added over the whole and the tail past the loop is
// folded onto its start, so the last bar rings on into the first as it would on a repeat.
#include <cstdint>
#include <span>
#include <vector>

#include "content/sounds/Recipes.h"
#include "platform/audio/synth/Instruments.h"
#include "platform/audio/synth/Mixing.h"
#include "platform/audio/synth/Reverb.h"

namespace content::recipes {

using namespace platform::synth;

namespace {

struct Note {
  float beat;
  float beats;
  float midi;
};

// A loop of whole beats at a tempo that makes each beat a whole number of frames.
class Arrangement {
 public:
  Arrangement(int framesPerBeat, int beats)
      : framesPerBeat_(framesPerBeat),
        loopFrames_(framesPerBeat * beats),
        sound_(Sound::SilenceFrames(loopFrames_ + FramesFor(kTailSeconds), 2)) {}

  float secondsPerBeat() const { return static_cast<float>(framesPerBeat_) / kSynthRateF; }

  void Add(const Sound& note, float beat, float gain, float pan) {
    MixAtFrame(sound_, note, static_cast<int>(beat * static_cast<float>(framesPerBeat_)), gain, pan);
  }
  // `voice` makes a note from its frequency and held seconds.
  template <typename Voice>
  void Play(std::span<const Note> notes, Voice&& voice, float gain, float pan) {
    for (const Note& n : notes) Add(voice(NoteFrequency(n.midi), n.beats * secondsPerBeat()), n.beat, gain, pan);
  }

  Sound Close(const ReverbSettings& room) {
    AddReverb(sound_, room);
    FoldTail(sound_, loopFrames_);
    return std::move(sound_);
  }

 private:
  static constexpr float kTailSeconds = 3.0f;
  int framesPerBeat_;
  int loopFrames_;
  Sound sound_;
};

// --- menu: 144 BPM in 4/4, D major, I V vi IV four times ------------------------------------

// The melodies are laid out a phrase a line, as scored; the formatter would put every note on a line of its own.
// clang-format off
constexpr Note kMenuMelody[] = {
    // bars 1-4: the theme
    {0, 1, 69}, {1, 1, 74}, {2, 1.5f, 78}, {3.5f, 0.5f, 76},
    {4, 1, 76}, {5, 1, 73}, {6, 2, 69},
    {8, 1, 71}, {9, 1, 74}, {10, 1, 78}, {11, 1, 81},
    {12, 3, 79}, {15, 0.5f, 78}, {15.5f, 0.5f, 76},
    // bars 5-8: the theme an octave's reach higher
    {16, 1, 78}, {17, 1, 81}, {18, 2, 86},
    {20, 1, 85}, {21, 1, 81}, {22, 2, 76},
    {24, 1, 78}, {25, 0.5f, 76}, {25.5f, 0.5f, 74}, {26, 1, 71}, {27, 1, 74},
    {28, 3.5f, 76},
    // bars 9-12: running answer
    {32, 0.5f, 86}, {32.5f, 0.5f, 85}, {33, 0.5f, 83}, {33.5f, 0.5f, 81}, {34, 2, 78},
    {36, 0.5f, 76}, {36.5f, 0.5f, 78}, {37, 1, 81}, {38, 2, 85},
    {40, 0.5f, 83}, {40.5f, 0.5f, 81}, {41, 1, 78}, {42, 1, 74}, {43, 1, 78},
    {44, 1, 79}, {45, 1, 83}, {46, 2, 81},
    // bars 13-16: the way home
    {48, 1, 78}, {49, 1, 81}, {50, 1, 78}, {51, 1, 74},
    {52, 1, 76}, {53, 1, 73}, {54, 1, 76}, {55, 1, 81},
    {56, 2, 78}, {58, 1, 76}, {59, 1, 74},
    {60, 2, 74},
};

constexpr float kMenuRoots[] = {50, 45, 47, 43};  // D3 A2 B2 G2
constexpr float kMenuChords[4][3] = {{62, 66, 69}, {61, 64, 69}, {62, 66, 71}, {62, 67, 71}};

// --- shop: 120 BPM in 3/4, F major, I vi IV V four times ------------------------------------

constexpr Note kShopMelody[] = {
    {0, 1, 72}, {1, 1, 69}, {2, 1, 72},
    {3, 2, 74}, {5, 1, 77},
    {6, 1, 74}, {7, 1, 70}, {8, 1, 74},
    {9, 3, 72},
    {12, 1, 77}, {13, 0.5f, 76}, {13.5f, 0.5f, 74}, {14, 1, 72},
    {15, 2, 81}, {17, 1, 77},
    {18, 1, 79}, {19, 1, 77}, {20, 1, 74},
    {21, 3, 76},
    {24, 1, 81}, {25, 1, 79}, {26, 1, 77},
    {27, 1, 74}, {28, 1, 77}, {29, 1, 81},
    {30, 1, 79}, {31, 1, 77}, {32, 1, 74},
    {33, 1, 72}, {34, 1, 76}, {35, 1, 79},
    {36, 2, 77}, {38, 1, 72},
    {39, 1, 74}, {40, 1, 76}, {41, 1, 77},
    {42, 1, 79}, {43, 1, 76}, {44, 1, 72},
    {45, 1, 76}, {46, 0.5f, 67},
};

constexpr float kShopRoots[] = {41, 50, 46, 48};  // F2 D3 Bb2 C3
constexpr float kShopChords[4][3] = {{65, 69, 72}, {62, 65, 69}, {62, 65, 70}, {64, 67, 72}};
// clang-format on

}  // namespace

Sound MenuMusic() {
  Arrangement music(kMenuBeatFrames, 4 * kMenuBars);
  const float beat = music.secondsPerBeat();
  music.Play(kMenuMelody, SoftLead, 0.55f, 0.1f);
  // Every bar repeats one of four chords: each chord's notes are rendered once.
  struct Step {
    Sound pad[3];
    Sound lastPad[3];  // the loop's last bar lets go early, so the first bar starts clean
    Sound bass[4];
    float bassBeat[4];
  };
  std::vector<Step> steps(4);
  for (int s = 0; s < 4; ++s) {
    Step& step = steps[static_cast<std::size_t>(s)];
    for (int i = 0; i < 3; ++i) {
      step.pad[i] = WarmPad(NoteFrequency(kMenuChords[s][i]), 3.6f * beat);
      step.lastPad[i] = WarmPad(NoteFrequency(kMenuChords[s][i]), 2.5f * beat);
    }
    const float root = kMenuRoots[s];
    const Note bass[] = {{0, 0.9f, root}, {1.5f, 0.4f, root + 12}, {2, 0.9f, root}, {3, 0.4f, root + 7}};
    for (int i = 0; i < 4; ++i) {
      step.bass[i] = SynthBass(NoteFrequency(bass[i].midi), bass[i].beats * beat);
      step.bassBeat[i] = bass[i].beat;
    }
  }
  std::vector<Sound> hats;
  for (std::uint32_t seed = 300; seed < 308; ++seed) hats.push_back(HiHat(seed));
  const Sound kick = Kick();
  const Sound snare[] = {Snare(101), Snare(102), Snare(103)};
  for (int bar = 0; bar < kMenuBars; ++bar) {
    const auto b = static_cast<float>(4 * bar);
    const bool last = bar + 1 == kMenuBars;
    const Step& step = steps[static_cast<std::size_t>(bar % 4)];
    for (int i = 0; i < 3; ++i) music.Add(last ? step.lastPad[i] : step.pad[i], b, 0.13f, -0.4f + 0.4f * i);
    for (int i = 0; i < 4; ++i) music.Add(step.bass[i], b + step.bassBeat[i], 0.45f, 0.0f);
    music.Add(kick, b, 0.55f, 0.0f);
    music.Add(kick, b + 2, 0.5f, 0.0f);
    if (bar % 2 == 1) music.Add(kick, b + 2.5f, 0.3f, 0.0f);
    music.Add(snare[bar % 3], b + 1, 0.22f, 0.05f);
    // The last beat of the loop breathes: no snare, so bar 1 lands clean.
    if (!last) music.Add(snare[(bar + 1) % 3], b + 3, 0.22f, 0.05f);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float gain = eighth % 2 == 0 ? 0.12f : 0.07f;
      music.Add(hats[static_cast<std::size_t>((bar + eighth) % 8)], b + 0.5f * eighth, gain, 0.35f);
    }
  }
  ReverbSettings room;
  room.roomSize = 0.55f;
  room.wet = 0.18f;
  return music.Close(room);
}

Sound ShopMusic() {
  Arrangement music(kShopBeatFrames, 3 * kShopBars);
  const float beat = music.secondsPerBeat();
  music.Play(
      kShopMelody, [](float f, float) { return Marimba(f); }, 0.6f, 0.15f);
  std::vector<Sound> chords;  // the three bars of each chord, an octave down, rendered once
  for (const auto& chord : kShopChords) {
    for (float midi : chord) chords.push_back(Marimba(NoteFrequency(midi - 12)));
  }
  std::vector<Sound> shakers;
  for (std::uint32_t seed = 500; seed < 506; ++seed) shakers.push_back(Shaker(seed));
  for (int bar = 0; bar < kShopBars; ++bar) {
    const auto b = static_cast<float>(3 * bar);
    const int step = bar % 4;
    music.Add(Pluck(NoteFrequency(kShopRoots[step]), 0.9f * beat, static_cast<std::uint32_t>(400 + bar)), b, 0.7f,
              -0.1f);
    // Oom-pah-pah: the chord answers the bass on beats two and three.
    for (int hit = 1; hit <= 2; ++hit) {
      for (int i = 0; i < 3; ++i)
        music.Add(chords[static_cast<std::size_t>(3 * step + i)], b + hit, 0.14f, -0.3f + 0.3f * i);
    }
    for (int eighth = 0; eighth < 6; ++eighth) {
      const float gain = eighth == 0 ? 0.16f : 0.09f;
      music.Add(shakers[static_cast<std::size_t>((bar + eighth) % 6)], b + 0.5f * eighth, gain, -0.35f);
    }
  }
  ReverbSettings room;
  room.roomSize = 0.6f;
  room.wet = 0.2f;
  return music.Close(room);
}

}  // namespace content::recipes
