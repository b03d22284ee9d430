#include "content/sounds/GameSounds.h"

#include "content/sounds/Recipes.h"
#include "content/sounds/SoundNames.h"

namespace content {
namespace {

constexpr float kEffectPeakDb = -3.0f;
constexpr float kMusicPeakDb = -9.0f;
constexpr float kAmbiencePeakDb = -14.0f;

using namespace SoundNames;

constexpr platform::SoundRecipe kRecipes[] = {
    {kBowDraw, recipes::BowDraw, kEffectPeakDb, false},
    {kBowRelease, recipes::BowRelease, kEffectPeakDb, false},
    {kArrowWhistle, recipes::ArrowWhistle, kEffectPeakDb, true},
    {kSpearThrow, recipes::SpearThrow, kEffectPeakDb, false},
    {kAxeThrow, recipes::AxeThrow, kEffectPeakDb, false},
    {kHitWood, recipes::HitWood, kEffectPeakDb, false},
    {kHitSteel, recipes::HitSteel, kEffectPeakDb, false},
    {kHitFruit, recipes::HitFruit, kEffectPeakDb, false},
    {kHitGlass, recipes::HitGlass, kEffectPeakDb, false},
    {kHitConcrete, recipes::HitConcrete, kEffectPeakDb, false},
    {kMiss, recipes::Miss, kEffectPeakDb, false},
    {kBodyHit, recipes::BodyHit, kEffectPeakDb, false},
    {kHeavyImpact, recipes::HeavyImpact, kEffectPeakDb, false},
    {kHitWater, recipes::HitWater, kEffectPeakDb, false},
    {kHitGrunt1, recipes::HitGrunt1, kEffectPeakDb, false},
    {kHitGrunt2, recipes::HitGrunt2, kEffectPeakDb, false},
    {kHitGrunt3, recipes::HitGrunt3, kEffectPeakDb, false},
    {kDeathGroan, recipes::DeathGroan, kEffectPeakDb, false},
    {kSloMoWhoosh, recipes::SloMoWhoosh, kEffectPeakDb, false},
    {kMatchWhistle, recipes::MatchWhistle, kEffectPeakDb, false},
    {kButtonClick, recipes::ButtonClick, kEffectPeakDb, false},
    {kUiPop, recipes::UiPop, kEffectPeakDb, false},
    {kPanelWhoosh, recipes::PanelWhoosh, kEffectPeakDb, false},
    {kCountdownTick, recipes::CountdownTick, kEffectPeakDb, false},
    {kScoreTick, recipes::ScoreTick, kEffectPeakDb, false},
    {kAimTick, recipes::AimTick, kEffectPeakDb, false},
    {kCoinTick, recipes::CoinTick, kEffectPeakDb, false},
    {kGemTick, recipes::GemTick, kEffectPeakDb, false},
    {kCoinBurst, recipes::CoinBurst, kEffectPeakDb, false},
    {kStarDing1, recipes::StarDing1, kEffectPeakDb, false},
    {kStarDing2, recipes::StarDing2, kEffectPeakDb, false},
    {kStarDing3, recipes::StarDing3, kEffectPeakDb, false},
    {kWinSting, recipes::WinSting, kEffectPeakDb, false},
    {kLoseSting, recipes::LoseSting, kEffectPeakDb, false},
    {kCrowdCheer, recipes::CrowdCheer, kEffectPeakDb, false},
    {kMenuMusic, recipes::MenuMusic, kMusicPeakDb, true},
    {kShopMusic, recipes::ShopMusic, kMusicPeakDb, true},
    {kWindAmbience, recipes::WindAmbience, kAmbiencePeakDb, true},
};

constexpr platform::SoundBank kGameSounds(kRecipes);

}  // namespace

const platform::SoundBank& GameSounds() { return kGameSounds; }

}  // namespace content
