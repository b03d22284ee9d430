// A clip of the game's sound bank named by a data file. Taken from the clip library
// when the host already made the bank, else synthesised now and added to it; an unknown name is a
// content error naming the file and field.
#pragma once

#include "content/JsonField.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"

namespace content {

platform::AudioClipPtr SoundBankClip(const JsonField& field, platform::AudioClipLibrary& clips);

}  // namespace content
