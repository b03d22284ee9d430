/*
 * Formats the count in a stack buffer on each update; without a label it does nothing.
 */
#include "content/demo/FrameCounter.h"

#include <charconv>
#include <cstring>
#include <string>

#include "platform/runtime/World.h"
#include "platform/ui/Text.h"

namespace content {

void FrameCounter::Update() {
  platform::Text* text = label.get();
  if (!text) return;
  constexpr char kPrefix[] = "Frame ";
  char buffer[32];
  std::memcpy(buffer, kPrefix, sizeof kPrefix - 1);
  // Starts at buffer[6], over the prefix's dropped terminator; the 26 characters left hold any
  // 64-bit count.
  char* const digits = buffer + sizeof kPrefix - 1;
  const auto result = std::to_chars(digits, buffer + sizeof buffer, world().time().frameCount);
  text->SetText(std::string(buffer, result.ptr));
}

}  // namespace content
