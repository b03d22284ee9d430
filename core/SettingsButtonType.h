// The switches of the settings popup.
#pragma once

#include <cstdint>

enum class SettingsButtonType : std::int32_t {
  Sound = 0,
  Music = 1,
  Vibration = 2,
};
