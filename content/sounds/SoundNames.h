// The name of every clip of the game's sound bank (GameSounds), as the clip library knows it.
// Game content looks clips up by these constants, never by literal text. Clips marked as loops
// wrap seamlessly and are meant for a looping source; all others are one-shots.
#pragma once

#include <string_view>

namespace content::SoundNames {

// Bow and projectiles
inline constexpr std::string_view kBowDraw = "bow_draw";            // ~0.8 s creak of the string under rising tension
inline constexpr std::string_view kBowRelease = "bow_release";      // string twang and the whoosh of the shot
inline constexpr std::string_view kArrowWhistle = "arrow_whistle";  // loop: airy whistle of an arrow in flight
inline constexpr std::string_view kSpearThrow = "spear_throw";      // heavy low whoosh
inline constexpr std::string_view kAxeThrow = "axe_throw";          // spinning whop-whop whoosh

// Arrival of a projectile
inline constexpr std::string_view kHitWood = "hit_wood";          // thunk
inline constexpr std::string_view kHitSteel = "hit_steel";        // metallic clang with a ring
inline constexpr std::string_view kHitFruit = "hit_fruit";        // wet splat
inline constexpr std::string_view kHitGlass = "hit_glass";        // shatter
inline constexpr std::string_view kHitConcrete = "hit_concrete";  // dull crack
inline constexpr std::string_view kMiss = "miss";                 // soft thud into sand or ground
inline constexpr std::string_view kBodyHit = "body_hit";          // punchy impact on an archer
inline constexpr std::string_view kHeavyImpact = "heavy_impact";  // deep thud
inline constexpr std::string_view kHitWater = "hit_water";        // plop and splash

// Clash fighters
inline constexpr std::string_view kHitGrunt1 = "hit_grunt_1";  // three struck archers' grunts
inline constexpr std::string_view kHitGrunt2 = "hit_grunt_2";
inline constexpr std::string_view kHitGrunt3 = "hit_grunt_3";
inline constexpr std::string_view kDeathGroan = "death_groan";      // ~1.3 s falling groan
inline constexpr std::string_view kSloMoWhoosh = "slowmo_whoosh";   // deep rush as time slows
inline constexpr std::string_view kMatchWhistle = "match_whistle";  // a referee's two blasts: the duel begins

// Interface
inline constexpr std::string_view kButtonClick = "button_click";
inline constexpr std::string_view kUiPop = "ui_pop";
inline constexpr std::string_view kPanelWhoosh = "panel_whoosh";
inline constexpr std::string_view kCountdownTick = "countdown_tick";
inline constexpr std::string_view kScoreTick = "score_tick";  // one count step of a score or reward
inline constexpr std::string_view kAimTick = "aim_tick";      // dry click of the aim read-out, one per step

// Rewards
inline constexpr std::string_view kCoinTick = "coin_tick";     // bright, short
inline constexpr std::string_view kGemTick = "gem_tick";       // glassy sparkle
inline constexpr std::string_view kCoinBurst = "coin_burst";   // a shower of coins
inline constexpr std::string_view kStarDing1 = "star_ding_1";  // three rising pitches, one per star
inline constexpr std::string_view kStarDing2 = "star_ding_2";
inline constexpr std::string_view kStarDing3 = "star_ding_3";

// Results
inline constexpr std::string_view kWinSting = "win_sting";      // ~2 s major fanfare
inline constexpr std::string_view kLoseSting = "lose_sting";    // ~2 s descending minor line
inline constexpr std::string_view kCrowdCheer = "crowd_cheer";  // clash win

// Music and ambience (loops)
inline constexpr std::string_view kMenuMusic = "menu_music";        // 16 bars, melody, bass and light drums
inline constexpr std::string_view kShopMusic = "shop_music";        // 16 bars in three, marimba and plucked bass
inline constexpr std::string_view kWindAmbience = "wind_ambience";  // splash and background wind

}  // namespace content::SoundNames
