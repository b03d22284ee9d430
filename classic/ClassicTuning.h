// The designer's numbers of classic mode (content/data/classic.json): how a shot draws and flies,
// how many arrows a level hands out, how the views zoom and linger, what a level takes to pass
// and what its stars pay. The content builders hand them to the components that use them.
#pragma once

#include <array>

#include "platform/math/Math.h"

struct ClassicTuning {
  struct Shot {
    float drawSeconds = 0;     // the draw animation, idle to full draw
    float releaseSeconds = 0;  // the string's return after a release
    float minArrowSpeed = 0;   // metres per second, whatever the target's distance
    float maxArrowSpeed = 0;
    float flightSeconds = 0;   // the flight the speed aims for, within those bounds
    float shootRange = 0;      // metres the aim's ray reaches
    float drawTimer = 0;       // timer units an aim may last before the bow lets go
    float aimFollowSpeed = 0;  // drag distance at which the filtered touch follows fully
  };
  struct Supply {
    int arrows = 0;        // arrows a level starts with
    int rewardArrows = 0;  // arrows the rewarded ad hands out instead
  };
  struct Zoom {
    float gameplayFov = 0;
    float fullDrawFov = 0;
    float zoomInRate = 0;  // share of the way to the full-draw view per second
  };
  // How long the arrow's view stays on what it struck.
  struct CameraHold {
    float target = 0;
    float staticTarget = 0;
    float breakable = 0;
    float scenery = 0;
  };
  // Delays before the screens show what happened.
  struct Reveal {
    float resultScreenDelay = 0;  // from the deciding shot to the win or lose screen
    float tutorialEndDelay = 0;   // from the tutorial's last hit to its end
    float tutorialHintDelay = 0;  // from a tutorial arrow's landing to the next hint
  };
  // The rhythm of a pop-up gallery's waves; ranges are [shortest, longest] seconds.
  struct PopUps {
    float riseSeconds = 0;  // a board's rise from behind the cover
    float fallSeconds = 0;
    platform::Vec2 firstRiseDelay{0, 0};
    float firstStayUp = 0;
    int minPerWave = 0;
    int maxPerWave = 0;
    platform::Vec2 stayUp{0, 0};
    platform::Vec2 waveGap{0, 0};
  };
  struct Rules {
    int tutorialEndValue = 0;  // a tutorial hit worth at least this ends the tutorial
    float passShare = 0;       // share of the level's points that wins once the arrows run out
  };
  struct StarRewards {
    std::array<int, 3> coins{};           // per star, in the first tier of levels
    std::array<int, 3> tierLastLevels{};  // last list index of tiers 1 to 3; later levels are tier 4
  };

  Shot shot;
  Supply supply;
  Zoom zoom;
  CameraHold cameraHold;
  Reveal reveal;
  PopUps popUps;
  Rules rules;
  StarRewards starRewards;
};
