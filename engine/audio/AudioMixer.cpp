/*
 * Turns the sounds playing on channels into stereo blocks. Calls from the game look a channel up
 * by id, then claim, change or end entries in a voice table whose size is fixed at construction;
 * Mix or Advance walks the same table for each block, moving positions and ending voices that run
 * out. Ending a voice only clears its active flag. The public calls lock the mutex themselves and
 * the private helpers that use the tables expect it held, since one thread cannot lock a
 * std::mutex twice.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Room set aside at construction. More channels than this still work, but the vector then grows
// under the mutex, where the device thread may be waiting.
constexpr std::size_t kReservedChannels = 256;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

AudioMixer::AudioMixer(int sampleRate, const platform::AudioListener& listener, int maxVoices)
    : sampleRate_(sampleRate), listener_(listener) {
  if (sampleRate <= 0 || maxVoices <= 0) throw std::invalid_argument("audio mixer needs a rate and voices");
  voices_.resize(static_cast<std::size_t>(maxVoices));
  voiceClips_.resize(static_cast<std::size_t>(maxVoices));
  channels_.reserve(kReservedChannels);
  freeChannels_.reserve(kReservedChannels);
}

// --- main thread -----------------------------------------------------------------------------

AudioMixer::ChannelId AudioMixer::OpenChannel() {
  std::lock_guard lock(mutex_);
  std::uint32_t index;
  if (!freeChannels_.empty()) {
    index = freeChannels_.back();
    freeChannels_.pop_back();
    channels_[index] = Channel{};
  } else {
    index = static_cast<std::uint32_t>(channels_.size());
    channels_.emplace_back();
  }
  channels_[index].open = true;
  // Index 0 becomes id 1, which leaves 0 to mean no channel; Find undoes the shift.
  return index + 1;
}

void AudioMixer::CloseChannel(ChannelId channel) {
  std::lock_guard lock(mutex_);
  Channel* c = Find(channel);
  if (!c) return;
  // Voices refer to their channel by index, so they must end before the index is free again, or
  // they would play on with the next owner's settings.
  EndVoices(channel - 1, false);
  *c = Channel{};
  freeChannels_.push_back(channel - 1);
}

void AudioMixer::SetParameters(ChannelId channel, const ChannelParameters& parameters) {
  std::lock_guard lock(mutex_);
  if (Channel* c = Find(channel)) c->parameters = parameters;
}

// A clip made on demand is rendered here, on the main thread and outside the lock, so that the
// device thread never waits for a synthesis. Without mixing only its shape is needed: reading it
// renders a clip that does not know it, so that a failing render is still reported here.
void AudioMixer::Prepare(const platform::AudioClip& clip) const {
  if (mixesSamples_) {
    clip.Render();
  } else {
    clip.frames();
  }
}

void AudioMixer::Play(ChannelId channel, platform::AudioClipPtr clip, float delaySeconds) {
  if (!clip) return;
  Prepare(*clip);
  std::lock_guard lock(mutex_);
  Channel* c = Find(channel);
  if (!c) return;
  c->paused = false;
  // Taking over the channel's own clip voice keeps it to one, which Time and SetTime rely on.
  int slot = ClipVoiceOf(channel - 1);
  if (slot < 0) slot = AcquireVoice();
  const auto delayFrames = static_cast<long long>(std::llround(std::max(0.0f, delaySeconds) * sampleRate_));
  StartVoice(slot, channel - 1, std::move(clip), false, 1.0f, delayFrames);
}

void AudioMixer::PlayOneShot(ChannelId channel, platform::AudioClipPtr clip, float volumeScale) {
  if (!clip) return;
  Prepare(*clip);
  std::lock_guard lock(mutex_);
  // Unlike Play, this leaves the paused flag alone, so a one-shot started on a paused channel
  // waits until the channel goes on.
  if (!Find(channel)) return;
  StartVoice(AcquireVoice(), channel - 1, std::move(clip), true, std::max(0.0f, volumeScale), 0);
}

void AudioMixer::Stop(ChannelId channel) {
  std::lock_guard lock(mutex_);
  Channel* c = Find(channel);
  if (!c) return;
  c->paused = false;
  EndVoices(channel - 1, false);
}

void AudioMixer::StopClip(ChannelId channel) {
  std::lock_guard lock(mutex_);
  if (Find(channel)) EndVoices(channel - 1, true);
}

void AudioMixer::SetPaused(ChannelId channel, bool paused) {
  std::lock_guard lock(mutex_);
  if (Channel* c = Find(channel)) c->paused = paused;
}

bool AudioMixer::Resume(ChannelId channel) {
  std::lock_guard lock(mutex_);
  Channel* c = Find(channel);
  if (!c || !c->paused) return false;
  // Cleared even when the channel holds no clip voice; one-shots then go on, and the false result
  // tells the caller to start the clip itself.
  c->paused = false;
  return ClipVoiceOf(channel - 1) >= 0;
}

bool AudioMixer::IsPlaying(ChannelId channel) const {
  std::lock_guard lock(mutex_);
  const Channel* c = Find(channel);
  if (!c || c->paused) return false;
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.active && v.channel == channel - 1; });
}

float AudioMixer::Time(ChannelId channel) const {
  std::lock_guard lock(mutex_);
  if (!Find(channel)) return 0.0f;
  const int slot = ClipVoiceOf(channel - 1);
  if (slot < 0) return 0.0f;
  const Voice& v = voices_[static_cast<std::size_t>(slot)];
  // Position counts clip frames, not output frames: 11025 in a 44100 Hz clip is 0.25 s, whatever
  // the pitch or output rate.
  return static_cast<float>(v.position / v.clip->frequency());
}

void AudioMixer::SetTime(ChannelId channel, float seconds) {
  std::lock_guard lock(mutex_);
  if (!Find(channel)) return;
  const int slot = ClipVoiceOf(channel - 1);
  if (slot < 0) return;
  Voice& v = voices_[static_cast<std::size_t>(slot)];
  const double frame = static_cast<double>(std::max(0.0f, seconds)) * v.clip->frequency();
  // A seek past the end stops at the end itself; the next block that reaches the voice then wraps
  // a loop to 0 or ends the voice.
  v.position = std::min(frame, static_cast<double>(v.clip->frames()));
}

void AudioMixer::SetApplicationPaused(bool paused) {
  std::lock_guard lock(mutex_);
  applicationPaused_ = paused;
}

int AudioMixer::activeVoices() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

AudioMixer::Channel* AudioMixer::Find(ChannelId channel) {
  if (channel == 0 || channel > channels_.size()) return nullptr;
  Channel& c = channels_[channel - 1];
  return c.open ? &c : nullptr;
}

const AudioMixer::Channel* AudioMixer::Find(ChannelId channel) const {
  return const_cast<AudioMixer*>(this)->Find(channel);
}

int AudioMixer::ClipVoiceOf(std::uint32_t channelIndex) const {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (v.active && !v.oneShot && v.channel == channelIndex) return static_cast<int>(i);
  }
  return -1;
}

void AudioMixer::EndVoices(std::uint32_t channelIndex, bool clipOnly) {
  for (Voice& v : voices_) {
    if (v.channel == channelIndex && !(clipOnly && v.oneShot)) v.active = false;
  }
}

// A free slot, else the oldest one-shot's, else the oldest voice's: a new sound wins.
int AudioMixer::AcquireVoice() {
  // With all slots busy and serials 5 (a clip voice), 7 and 9 (one-shots), 7 gives way although 5
  // is older. Slot 0 is a valid start because the constructor refuses an empty table.
  int oldestOneShot = -1;
  int oldest = 0;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (!v.active) return static_cast<int>(i);
    if (v.oneShot && (oldestOneShot < 0 || v.serial < voices_[oldestOneShot].serial)) {
      oldestOneShot = static_cast<int>(i);
    }
    if (v.serial < voices_[oldest].serial) oldest = static_cast<int>(i);
  }
  return oldestOneShot >= 0 ? oldestOneShot : oldest;
}

void AudioMixer::StartVoice(int slot, std::uint32_t channelIndex, platform::AudioClipPtr clip, bool oneShot,
                            float volumeScale, long long delayFrames) {
  const auto index = static_cast<std::size_t>(slot);
  Voice& v = voices_[index];
  v.clip = clip.get();
  v.position = 0;
  v.delayFrames = delayFrames;
  v.volumeScale = volumeScale;
  v.serial = nextSerial_++;
  v.channel = channelIndex;
  v.active = true;
  v.oneShot = oneShot;
  voiceClips_[index] = std::move(clip);  // may release the slot's previous clip, here on the main thread
}

// --- device thread ---------------------------------------------------------------------------

void AudioMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  const std::size_t count = static_cast<std::size_t>(frames) * 2;
  // Written before any return below, so a paused mixer hands over silence; voices then add to it.
  std::fill(out, out + count, 0.0f);
  std::lock_guard lock(mutex_);
  if (applicationPaused_ || listener_.paused()) return;
  const float listenerVolume = listener_.volume();
  for (Voice& v : voices_) {
    if (!v.active) continue;
    const Channel& c = channels_[v.channel];
    if (!c.paused) MixVoice(v, c, listenerVolume, out, frames);
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  if (applicationPaused_ || listener_.paused()) return;
  for (Voice& v : voices_) {
    if (!v.active) continue;
    const Channel& c = channels_[v.channel];
    if (!c.paused) AdvanceVoice(v, c, frames);
  }
}

// With 700 frames of delay and blocks of 512, the first call returns 512, so nothing sounds, and
// the second returns 188, where the voice starts.
int AudioMixer::ConsumeDelay(Voice& v, int frames) {
  if (v.delayFrames <= 0) return 0;
  const long long wait = std::min<long long>(v.delayFrames, frames);
  v.delayFrames -= wait;
  return static_cast<int>(wait);
}

// Clip frames moved per output frame: a 22050 Hz clip at an output rate of 44100 moves 0.5 at
// pitch 1 and 1 at pitch 2. Pitch 0 holds the voice where it is, still active.
double AudioMixer::StepOf(const Voice& v, const Channel& c) const {
  return static_cast<double>(v.clip->frequency()) / sampleRate_ * c.parameters.pitch;
}

void AudioMixer::EndBlock(Voice& v, int length, bool loop) {
  if (v.position < length) return;
  if (loop) {
    // Keeps the overshoot so that the loop stays in time: with length 100, position 100.5 becomes
    // 0.5, not 0.
    v.position = std::fmod(v.position, static_cast<double>(length));
  } else {
    v.active = false;
  }
}

void AudioMixer::MixVoice(Voice& v, const Channel& c, float listenerVolume, float* out, int frames) {
  const int first = ConsumeDelay(v, frames);
  const platform::AudioClip& clip = *v.clip;
  const int length = clip.frames();
  const bool loop = !v.oneShot && c.parameters.loop;
  // An empty clip ends even when looping: it has no frame to read, and fmod by 0 gives NaN.
  if (length == 0) {
    v.active = false;
    return;
  }
  const float* data = clip.samples().data();
  const bool stereo = clip.channels() == 2;
  const double step = StepOf(v, c);
  // Mute only zeroes the gain; the position still moves, so unmuting does not resume from an old
  // spot.
  const float gain = c.parameters.mute ? 0.0f : c.parameters.volume * v.volumeScale * listenerVolume;
  for (int f = first; f < frames; ++f) {
    if (v.position >= length) {
      if (!loop) break;
      v.position = std::fmod(v.position, static_cast<double>(length));
    }
    const int i = static_cast<int>(v.position);
    const float t = static_cast<float>(v.position - i);
    // The frame to blend towards. In a clip of 4 frames at position 3.5, a loop blends frame 3
    // with frame 0 to join its ends, while other voices use frame 3 twice rather than read past
    // the data.
    const int j = i + 1 < length ? i + 1 : (loop ? 0 : i);
    const float left = stereo ? Lerp(data[2 * i], data[2 * j], t) : Lerp(data[i], data[j], t);
    const float right = stereo ? Lerp(data[2 * i + 1], data[2 * j + 1], t) : left;
    out[2 * f] += left * gain;
    out[2 * f + 1] += right * gain;
    v.position += step;
  }
  EndBlock(v, length, loop);
}

// The same walk as MixVoice in one step; a loop that wraps within the block lands where the
// per-frame wraps would (to rounding, which nothing that reads the time can see).
void AudioMixer::AdvanceVoice(Voice& v, const Channel& c, int frames) {
  const int first = ConsumeDelay(v, frames);
  const int length = v.clip->frames();
  const bool loop = !v.oneShot && c.parameters.loop;
  if (length == 0) {
    v.active = false;
    return;
  }
  // A loop of 1000 frames at 900 with step 2 reaches 1500 after 300 frames, and EndBlock wraps it
  // to 500. Without a loop, a voice already at its end stays there for EndBlock to stop.
  if (v.position < length || loop) v.position += StepOf(v, c) * (frames - first);
  EndBlock(v, length, loop);
}

}  // namespace engine
