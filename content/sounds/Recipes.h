// The recipe of every synthesised clip, one function each, grouped by family in the files
// BowSounds, ImpactSounds, FighterSounds, MatchSounds, InterfaceSounds, ResultSounds, MusicLoops and Ambience. A recipe
// returns the raw sound; the sound bank masters it (DC, edges, level). Loop recipes return a
// sound already closed on itself.
#pragma once

#include "platform/audio/synth/Sound.h"

namespace content::recipes {

using platform::synth::Sound;

Sound BowDraw();
Sound BowRelease();
Sound ArrowWhistle();
Sound SpearThrow();
Sound AxeThrow();

Sound HitWood();
Sound HitSteel();
Sound HitFruit();
Sound HitGlass();
Sound HitConcrete();
Sound Miss();
Sound BodyHit();
Sound HeavyImpact();

Sound HitWater();
Sound HitGrunt1();
Sound HitGrunt2();
Sound HitGrunt3();
Sound DeathGroan();
Sound SloMoWhoosh();
Sound MatchWhistle();

Sound ButtonClick();
Sound UiPop();
Sound PanelWhoosh();
Sound CountdownTick();
Sound ScoreTick();
Sound AimTick();
Sound CoinTick();
Sound GemTick();
Sound CoinBurst();
Sound StarDing1();
Sound StarDing2();
Sound StarDing3();

Sound WinSting();
Sound LoseSting();
Sound CrowdCheer();

Sound MenuMusic();
Sound ShopMusic();
Sound WindAmbience();

// The music loops' tempos, a whole number of frames a beat, and lengths.
inline constexpr int kMenuBeatFrames = 20000;  // 144 BPM
inline constexpr int kMenuBars = 16;           // of 4/4
inline constexpr int kMenuMusicFrames = kMenuBeatFrames * 4 * kMenuBars;
inline constexpr int kShopBeatFrames = 24000;  // 120 BPM
inline constexpr int kShopBars = 16;           // of 3/4
inline constexpr int kShopMusicFrames = kShopBeatFrames * 3 * kShopBars;

}  // namespace content::recipes
