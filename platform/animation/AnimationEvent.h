// A named moment of a clip. When playback passes `time`, the playing component calls the handler
// registered under `functionName` (see AnimationEventHandlers) with the event itself.
#pragma once

#include <string>

namespace platform {

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  int nameHash = 0;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};

}  // namespace platform
