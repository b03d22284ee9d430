/*
 * Binds sound names to the functions that synthesise them, in one constant table wrapped as a bank
 * that GameSounds() hands out. Nothing is rendered here: a row holds the recipe function itself,
 * beside its level, loop flag, channel count and frame count. Those last two restate what the
 * recipe produces, so a change of length or stereo layout there has to be made in its row too.
 * ScoreTick, for example, rings for five times its 0.012 s decay, hence the 0.06 s in its row.
 * Looping rows give the length after the crossfade: ArrowWhistle renders 1.15 s but is listed as
 * 1.0 s.
 */
#include "content/sounds/GameSounds.h"

#include "content/sounds/Recipes.h"
#include "content/sounds/SoundNames.h"

namespace content {
namespace {

// Decibels relative to full scale, so -3 is about 0.71 of the largest amplitude.
constexpr float kEffectPeakDb = -3.0f;
// 6 dB under the effects, about half their amplitude.
constexpr float kMusicPeakDb = -9.0f;
// 11 dB under the effects, about 0.28 of their amplitude, and quieter than the music as well.
constexpr float kAmbiencePeakDb = -14.0f;

using namespace SoundNames;
using platform::synth::FramesFor;

// Name, recipe, level, loop, and what the recipe renders: channels and frames.
constexpr platform::SoundRecipe kRecipes[] = {
    {kBowDraw, recipes::BowDraw, kEffectPeakDb, false, 1, FramesFor(0.8f)},
    {kBowRelease, recipes::BowRelease, kEffectPeakDb, false, 1, FramesFor(0.7f)},
    {kArrowWhistle, recipes::ArrowWhistle, kEffectPeakDb, true, 1, FramesFor(1.0f)},
    {kSpearThrow, recipes::SpearThrow, kEffectPeakDb, false, 1, FramesFor(0.6f)},
    {kAxeThrow, recipes::AxeThrow, kEffectPeakDb, false, 1, FramesFor(0.8f)},
    {kHitWood, recipes::HitWood, kEffectPeakDb, false, 1, FramesFor(0.4f)},
    {kHitSteel, recipes::HitSteel, kEffectPeakDb, false, 1, FramesFor(1.8f)},
    {kHitFruit, recipes::HitFruit, kEffectPeakDb, false, 1, FramesFor(0.5f)},
    {kHitGlass, recipes::HitGlass, kEffectPeakDb, false, 1, FramesFor(1.3f)},
    {kHitConcrete, recipes::HitConcrete, kEffectPeakDb, false, 1, FramesFor(0.45f)},
    {kMiss, recipes::Miss, kEffectPeakDb, false, 1, FramesFor(0.45f)},
    {kBodyHit, recipes::BodyHit, kEffectPeakDb, false, 1, FramesFor(0.35f)},
    {kHeavyImpact, recipes::HeavyImpact, kEffectPeakDb, false, 1, FramesFor(0.9f)},
    {kHitWater, recipes::HitWater, kEffectPeakDb, false, 1, FramesFor(0.25f)},
    {kHitGrunt1, recipes::HitGrunt1, kEffectPeakDb, false, 1, FramesFor(0.4f)},
    {kHitGrunt2, recipes::HitGrunt2, kEffectPeakDb, false, 1, FramesFor(0.4f)},
    {kHitGrunt3, recipes::HitGrunt3, kEffectPeakDb, false, 1, FramesFor(0.4f)},
    {kDeathGroan, recipes::DeathGroan, kEffectPeakDb, false, 1, FramesFor(1.3f)},
    {kSloMoWhoosh, recipes::SloMoWhoosh, kEffectPeakDb, false, 1, FramesFor(1.2f)},
    {kMatchWhistle, recipes::MatchWhistle, kEffectPeakDb, false, 1, FramesFor(0.95f)},
    {kButtonClick, recipes::ButtonClick, kEffectPeakDb, false, 1, FramesFor(0.06f)},
    {kUiPop, recipes::UiPop, kEffectPeakDb, false, 1, FramesFor(0.16f)},
    {kPanelWhoosh, recipes::PanelWhoosh, kEffectPeakDb, false, 2, FramesFor(0.4f)},
    {kCountdownTick, recipes::CountdownTick, kEffectPeakDb, false, 1, FramesFor(0.15f)},
    {kScoreTick, recipes::ScoreTick, kEffectPeakDb, false, 1, FramesFor(0.06f)},
    {kAimTick, recipes::AimTick, kEffectPeakDb, false, 1, FramesFor(0.03f)},
    {kCoinTick, recipes::CoinTick, kEffectPeakDb, false, 1, FramesFor(0.15f)},
    {kGemTick, recipes::GemTick, kEffectPeakDb, false, 1, FramesFor(0.35f)},
    {kCoinBurst, recipes::CoinBurst, kEffectPeakDb, false, 2, FramesFor(1.1f)},
    {kStarDing1, recipes::StarDing1, kEffectPeakDb, false, 2, FramesFor(1.8f)},
    {kStarDing2, recipes::StarDing2, kEffectPeakDb, false, 2, FramesFor(1.8f)},
    {kStarDing3, recipes::StarDing3, kEffectPeakDb, false, 2, FramesFor(1.8f)},
    {kWinSting, recipes::WinSting, kEffectPeakDb, false, 2, FramesFor(2.4f)},
    {kLoseSting, recipes::LoseSting, kEffectPeakDb, false, 2, FramesFor(2.4f)},
    {kCrowdCheer, recipes::CrowdCheer, kEffectPeakDb, false, 2, FramesFor(2.8f)},
    {kMenuMusic, recipes::MenuMusic, kMusicPeakDb, true, 2, recipes::kMenuMusicFrames},
    {kShopMusic, recipes::ShopMusic, kMusicPeakDb, true, 2, recipes::kShopMusicFrames},
    {kWindAmbience, recipes::WindAmbience, kAmbiencePeakDb, true, 2, FramesFor(12.0f)},
};

// Built at compile time, so it is ready before any dynamic initialiser runs; in return, each row
// must stay a constant expression, frame counts included.
constexpr platform::SoundBank kGameSounds(kRecipes);

}  // namespace

// Returns the same bank on each call; it lasts for the whole program, so callers can keep the
// reference.
const platform::SoundBank& GameSounds() { return kGameSounds; }

}  // namespace content
