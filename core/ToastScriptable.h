// The pictures of the classic score toast: one per score value, and the one for a miss. The last
// picture handed out is kept, so a value without a row shows the previous toast's picture.
#pragma once

#include <vector>

#include "core/SpriteData.h"

class ToastScriptable {
 public:
  std::vector<SpriteData> spriteData;
  platform::Sprite missedSprite;

  const platform::Sprite& GetSprite(int value) {
    for (const SpriteData& row : spriteData) {
      if (row.value == value) _sprite = row.Icon;
    }
    if (_sprite.empty() && !spriteData.empty()) _sprite = spriteData.front().Icon;
    return _sprite;
  }
  const platform::Sprite& GetMissedSprite() const { return missedSprite; }

 private:
  platform::Sprite _sprite;
};
