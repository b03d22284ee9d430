// Every colour the content builders draw with, named by what it is for. Screens share one gold for
// coins, scores and lit stars; the rest is grouped by the part of the game that uses it.
#pragma once

#include "platform/math/Math.h"

namespace content::palette {

using platform::Color;

// --- shared by every screen ---------------------------------------------------------------------
inline const Color kGold = Color::Hex(0xF5C542);  // coins, scores, lit stars, titles
// The tint of an earned star: the atlas's pale star is shaded from above, so its tint is a
// brighter gold that comes out as kGold over most of its face.
inline const Color kStarGold = Color::Hex(0xFFD84A);
inline const Color kTextOutline = Color::Hex(0x1A1A2E);  // outline of every kit label

// --- front menu ---------------------------------------------------------------------------------
namespace menu {
inline const Color kPanel = Color::Hex(0x1E2A44);        // cards, popups, bars
inline const Color kPanelDeep = Color::Hex(0x131C30);    // pills, tracks, dark text on paper
inline const Color kConfirm = Color::Hex(0x43B047);      // play, equip, save, add
inline const Color kAccent = Color::Hex(0xFF8C1A);       // classic mode, buy, edit, level faces
inline const Color kAlert = Color::Hex(0xE53935);        // close, back, badges
inline const Color kSpecial = Color::Hex(0x7E3FBF);      // clash mode, more games
inline const Color kPaper = Color::Hex(0xF4EBD0);        // light captions and path dots
inline const Color kPlaceholder = Color::Hex(0x8A97B0);  // hint text in empty fields
inline const Color kAction = Color::Hex(0x1E88E5);       // gem offers, privacy, play in the armory
// The player's avatar disc; the picker's choices step from it by a fixed RGB offset.
inline constexpr unsigned kAvatarRgb = 0x3A7BD5;
inline constexpr unsigned kAvatarTintStep = 0x1B2D09;
inline const Color kAvatar = Color::Hex(kAvatarRgb);
inline const Color kSwitchOff = Color::Hex(0x78849E);  // the "off" side of a settings switch
inline const Color kShade = Color::Hex(0x101018);      // locked overlays and lock pills
inline const Color kItemFace = Color::Hex(0x2C3B5E);   // the armory's item cards
inline const Color kOwned = Color::Hex(0x8BE08E);      // the "owned" caption
}  // namespace menu

// --- level map ----------------------------------------------------------------------------------
namespace levelmap {
inline const Color kButtonShadow = Color::Hex(0x2E5E1E);
inline const Color kButtonInner = Color::Hex(0xFFA940);
inline const Color kLocked = Color::Hex(0x5C6470);
inline const Color kBushDark = Color::Hex(0x2F7D32);
inline const Color kBush = Color::Hex(0x3E8E41);
inline const Color kBushLight = Color::Hex(0x55A84F);
inline const Color kMeadow = Color::Hex(0x8BC34A);           // the scrolling map itself
inline const Color kTrail = Color::Hex(0xE3C98E);            // the path between the levels
inline const Color kGrass = Color::Hex(0x6FA83A);            // behind the map
inline const Color kStarSlot = Color::Hex(0x34452C, 0.75f);  // a star still to earn
}  // namespace levelmap

// --- the level's screens: HUD, toasts, tutorial, pause, revive, results -------------------------
namespace level {
inline const Color kInk = Color::Hex(0x1B2438);               // outlines and dark text on cards
inline const Color kScreenDim = Color::Hex(0x0B1A2E, 0.68f);  // behind a card
inline const Color kCard = Color::Hex(0xFFF4E0);
inline const Color kHud = Color::Hex(0x1F2D4A, 0.82f);
inline const Color kTrack = Color::Hex(0x0E1726, 0.85f);  // behind bars, pills and the countdown
inline const Color kStarUnlit = Color::Hex(0x9AA3B5, 0.55f);
inline const Color kGo = Color::Hex(0x3DBE5A);      // resume, next, retry, revive
inline const Color kCalm = Color::Hex(0x3C8CE7);    // pause, home
inline const Color kReward = Color::Hex(0x8E5CE6);  // ad rewards, the revive card
inline const Color kCheer = Color::Hex(0xFF8A3D);   // tutorial and win ribbons, free badge
inline const Color kFailed = Color::Hex(0xE5484D);  // the failed ribbon
inline const Color kMissed = Color::Hex(0x8D96A8);  // missed toast, skip, sad face
inline const Color kRewardRow = Color::Hex(0xF1DDB8);
// The level's own controls drawn over the scene.
inline const Color kTimerBack = Color::Hex(0x202020, 0.6f);
inline const Color kAimWeak = Color::Hex(0xe03020);
inline const Color kAimFair = Color::Hex(0xf0c020);
inline const Color kAimStrong = Color::Hex(0x40d040);
inline const Color kCloseAim = Color::Hex(0xd03030, 0.85f);
inline const Color kRewardBadge = Color::Hex(0x30a050);
inline const Color kWindDot = Color::Hex(0xffffff, 0.5f);
inline const Color kHitGlow = Color::Hex(0xfff0a0);
}  // namespace level

// --- splash and loading screens -----------------------------------------------------------------
namespace splash {
inline const Color kPlate = Color::Hex(0x1B2A3A);  // behind the title, over the key art
inline const Color kSubtitle = Color::Hex(0xE8EEF4);
inline const Color kBarFrame = Color::Hex(0x0D1620);
inline const Color kBar = Color::Hex(0x4CAF50);
}  // namespace splash

// --- scenery behind the menu --------------------------------------------------------------------
namespace backdrop {
inline const Color kSkyTop = Color::Hex(0x3F86D9);
inline const Color kSkyHorizon = Color::Hex(0xCFE8F7);  // also the fog
inline const Color kSkyBottom = Color::Hex(0x7FA35A);
inline const Color kAmbient = Color::Hex(0x6A7280);
inline const Color kSun = Color::Hex(0xFFF4E0);
inline const Color kTargetWood = Color::Hex(0x8D6E63);
// The practice target's rings from the rim inwards.
inline const Color kRingWhite = Color::Hex(0xF5F5F5);
inline const Color kRingBlack = Color::Hex(0x212121);
inline const Color kRingBlue = Color::Hex(0x1E88E5);
inline const Color kRingRed = Color::Hex(0xE53935);
inline const Color kRingGold = Color::Hex(0xFDD835);
inline const Color kTrunk = Color::Hex(0x6D4C41);  // tree trunks, and the figures' quivers
inline const Color kPineLow = Color::Hex(0x2E7D32);
inline const Color kPineHigh = Color::Hex(0x388E3C);
inline const Color kLawn = Color::Hex(0x7CB342);
inline const Color kPath = Color::Hex(0xD7C49E);
inline const Color kHayBale = Color::Hex(0xE0C068);
inline const Color kPond = Color::Hex(0x4FA3D9);
inline const Color kTurntable = Color::Hex(0x37474F);  // the armory's disc, trimmed in gold
}  // namespace backdrop

// --- the armory's preview figures ---------------------------------------------------------------
namespace preview {
inline const Color kSkin = Color::Hex(0xF1C27D);
inline const Color kDark = Color::Hex(0x1B1B1B);  // belt, boots, eyes
inline const Color kArrowHead = Color::Hex(0xB0BEC5);
}  // namespace preview

// --- the clash fighters: skins, clothes and the dedicated characters' features ------------------
namespace fighters {
inline const Color kSkinLight = Color::Hex(0xF6C9A0);
inline const Color kSkinTan = Color::Hex(0xD9A273);
inline const Color kSkinDeep = Color::Hex(0x9C6644);
inline const Color kInk = Color::Hex(0x1E1A24);  // eyes, brows
inline const Color kMouth = Color::Hex(0x8A3A3A);
inline const Color kEyeGlint = Color::Hex(0xFFFFFF);
inline const Color kJeans = Color::Hex(0x34507A);
inline const Color kShorts = Color::Hex(0x4B4B58);
inline const Color kShoe = Color::Hex(0x2A2A33);
inline const Color kSole = Color::Hex(0xF0EEE8);
inline const Color kBelt = Color::Hex(0x3B2A1E);
// The base model's shirts (its body textures) and hair.
inline const Color kShirtBlue = Color::Hex(0x2F80ED);
inline const Color kShirtRed = Color::Hex(0xE0403A);
inline const Color kShirtGreen = Color::Hex(0x2E9E5B);
inline const Color kShirtGreenDark = Color::Hex(0x1C6B3C);
inline const Color kShirtYellow = Color::Hex(0xF7C531);
inline const Color kShirtOrange = Color::Hex(0xF2822E);
inline const Color kShirtPurple = Color::Hex(0x7A4FD6);
inline const Color kShirtPattern = Color::Hex(0xF7F4EC);  // stripes, dots and bands
inline const Color kHairBrown = Color::Hex(0x5A3A22);
inline const Color kHairRed = Color::Hex(0xE8562A);
inline const Color kHairBlack = Color::Hex(0x221C1C);
inline const Color kHairBlonde = Color::Hex(0xF2C65A);
inline const Color kBeanie = Color::Hex(0x19B5A5);
inline const Color kBeanieCuff = Color::Hex(0x12867A);
// YoGirl: pink top, denim skirt, lilac twin buns.
inline const Color kGirlTop = Color::Hex(0xFF5FA2);
inline const Color kGirlSkirt = Color::Hex(0x3D6FD1);
inline const Color kGirlHair = Color::Hex(0xB48CF2);
inline const Color kGirlBand = Color::Hex(0xFFE14D);
inline const Color kGirlSocks = Color::Hex(0xFFFFFF);
// Rabbit: a white fur suit, pink inner ears and nose, a carrot-orange scarf.
inline const Color kFur = Color::Hex(0xF4F1EE);
inline const Color kFurShade = Color::Hex(0xD9D2CC);
inline const Color kRabbitPink = Color::Hex(0xFF9DB8);
inline const Color kRabbitScarf = Color::Hex(0xFF8A1F);
inline const Color kTooth = Color::Hex(0xFFFFFF);
// Deamon: red skin, black horns and clothes, ember eyes.
inline const Color kDemonSkin = Color::Hex(0xD23A34);
inline const Color kDemonDark = Color::Hex(0x241A26);
inline const Color kDemonHorn = Color::Hex(0x2B2326);
inline const Color kDemonEyes = Color::Hex(0xFFD23F);
inline const Color kDemonWing = Color::Hex(0x5B1F2E);
// Premium: a knight in gold-trimmed silver with a royal cape and plume.
inline const Color kArmour = Color::Hex(0xC9D2DC);
inline const Color kArmourDark = Color::Hex(0x7D8896);
inline const Color kArmourGold = Color::Hex(0xF2B632);
inline const Color kCape = Color::Hex(0x8E1F3A);
inline const Color kPlume = Color::Hex(0xE23B4F);
inline const Color kVisorSlit = Color::Hex(0x15131A);
}  // namespace fighters

// --- the level's targets ------------------------------------------------------------------------
namespace targets {
// Archery face colours from the rim inwards: white, black, blue, red, gold.
inline constexpr unsigned kRingRgb[] = {0xf4f1e8, 0x262626, 0x2f7fd0, 0xd63a32, 0xf5c542};
inline const Color kSteelPost = Color::Hex(0x5b6168);
inline const Color kSteelFoot = Color::Hex(0x3f444a);
inline const Color kSteelBacking = Color::Hex(0x8a9199);
inline const Color kLegWood = Color::Hex(0x7a5230);  // stand legs and fruit frames
inline const Color kWoodBacking = Color::Hex(0xa0703f);
inline const Color kHitGlow = Color::Hex(0xfff6d8);
inline const Color kHitGlowEmission = Color::Hex(0xffd060);
inline const Color kConcrete = Color::Hex(0x9d9a93);
inline const Color kConcreteCap = Color::Hex(0x85827c);
inline const Color kLeaf = Color::Hex(0x3d9a3a);
inline const Color kStem = Color::Hex(0x5a3b1e);
inline const Color kMelonStripe = Color::Hex(0x1b4d1a);
inline const Color kRope = Color::Hex(0xcdb88a);
inline const Color kPaneFrame = Color::Hex(0x5e4a36);
inline const Color kGlass = Color{0.75f, 0.9f, 1.0f, 0.35f};
inline const Color kGlassShard = Color{0.8f, 0.92f, 1.0f, 0.6f};
inline const Color kGalleryCover = Color::Hex(0x8c6a43);
inline const Color kGalleryFrame = Color::Hex(0x4c3a28);
// Impact sparks by what was hit.
inline const Color kWoodChips = Color::Hex(0xb07a45);
inline const Color kSteelSparks = Color::Hex(0xfff0a0);
inline const Color kConcreteDust = Color::Hex(0xb8b4ac, 0.5f);  // a see-through cloud
inline const Color kGlassSplinters = Color{0.8f, 0.93f, 1.0f, 0.8f};
}  // namespace targets

// --- the levels' surroundings -------------------------------------------------------------------
namespace desert {
// Late afternoon: a deepening blue over a peach horizon, a golden sun, shadows in dusky mauve.
inline const Color kSkyTop = Color::Hex(0x4a84cc);
inline const Color kSkyHorizon = Color::Hex(0xf7b982);
inline const Color kSkyBottom = Color::Hex(0xc99a62);
inline const Color kAmbient = Color::Hex(0x6c5552);
inline const Color kFog = Color::Hex(0xf0c592);
inline const Color kSun = Color::Hex(0xffcf94);
inline const Color kSand = Color::Hex(0xd6ae70);
inline const Color kDarkSand = Color::Hex(0xc49a5e);  // drifts and dunes
inline const Color kRock = Color::Hex(0x9a7b5c);
inline const Color kCactus = Color::Hex(0x4f8a3c);
inline const Color kFence = Color::Hex(0x8b6238);
inline const Color kScrub = Color::Hex(0x8a8a4a);  // dry tufts on the sand
inline const Color kCloud = Color::Hex(0xfff4e4, 0.85f);
inline const Color kSunDisc = Color::Hex(0xfffbe8);
inline const Color kSunHalo = Color::Hex(0xfff0b0, 0.75f);
}  // namespace desert

namespace interior {
// Lamp-lit: amber light, warm brown shadows, a smoky haze at the far end of the hall.
inline const Color kSkyDark = Color::Hex(0x2a2420);  // top and bottom of the sky
inline const Color kSkyHorizon = Color::Hex(0x4a3626);
inline const Color kAmbient = Color::Hex(0x64503c);
inline const Color kFog = Color::Hex(0x3a2c22);
inline const Color kSun = Color::Hex(0xffd29a);
inline const Color kFloor = Color::Hex(0x9c6a3c);
inline const Color kWall = Color::Hex(0xd8c8a8);
inline const Color kTrim = Color::Hex(0x6a4426);  // seams, shelves, wainscot, lamp cords
inline constexpr unsigned kBooksLeftRgb = 0x7a2a2a;
inline constexpr unsigned kBooksRightRgb = 0x2a4a7a;
inline constexpr unsigned kBannerRgb[] = {0xb02a2a, 0x2a52b0, 0xc8a030};
inline const Color kLampGlass = Color::Hex(0xfff2c0);
inline const Color kLampEmission = Color::Hex(0xffd890);
inline const Color kLampLight = Color::Hex(0xffc880);
inline const Color kBrass = Color::Hex(0xc8a040);  // banner poles and finials, lamp shades
}  // namespace interior

namespace dockyard {
// Sea light: a clear cyan-blue sky, a white sun, cool blue shadows off the water.
inline const Color kSkyTop = Color::Hex(0x3478bd);
inline const Color kSkyHorizon = Color::Hex(0xc2dcec);
inline const Color kSkyBottom = Color::Hex(0x3f5a70);
inline const Color kAmbient = Color::Hex(0x5a7490);
inline const Color kFog = Color::Hex(0xb6cfe0);
inline const Color kSun = Color::Hex(0xf4f8ff);
inline const Color kWater = Color::Hex(0x2c5f80);
inline const Color kDeck = Color::Hex(0x7d6a55);
inline const Color kPylon = Color::Hex(0x4a3c30);
inline const Color kCrate = Color::Hex(0xa57c48);
inline const Color kBarrel = Color::Hex(0x9a3a24);
inline const Color kCrane = Color::Hex(0xd8a020);
inline const Color kCable = Color::Hex(0x303030);
inline constexpr unsigned kContainerRgb[] = {0xb03a2e, 0x2e6fb0, 0x3a8a4a, 0xc88a20,
                                             0x7a3ab0, 0xb03a2e, 0x2e8a8a, 0xc8c0b0};
inline const Color kContainerDoors = Color::Hex(0x202020);
inline const Color kHoop = Color::Hex(0x3a3a3a);  // barrel hoops
inline const Color kCloud = Color::Hex(0xf4f8ff, 0.9f);
// A warm halo: the pale sea sky around the sun leaves a white one almost unseen.
inline const Color kSunDisc = Color::Hex(0xfffbe6);
inline const Color kSunHalo = Color::Hex(0xffdf8a, 0.95f);
}  // namespace dockyard

// --- the engine demo ------------------------------------------------------------------------------
namespace demo {
inline const Color kInk = Color::Hex(0x0b132b);
inline const Color kPanel = Color::Hex(0x0b132b, 0.6f);
inline const Color kHeader = Color::Hex(0x1d2b53, 0.85f);
inline const Color kStatus = Color::Hex(0xffd166);
inline const Color kFillHorizontal = Color::Hex(0xff6b6b);
inline const Color kFillVertical = Color::Hex(0x2ec4b6);
inline const Color kFillRadial = Color::Hex(0xffb703);
inline const Color kPressed = Color::Hex(0xb0b8c8);
inline const Color kDisabled = Color::Hex(0x8a8f99, 0.5f);
inline const Color kDropButton = Color::Hex(0xe76f51);
inline const Color kCameraButton = Color::Hex(0x2a9d8f);
inline const Color kDisabledButton = Color::Hex(0x457b9d);
inline const Color kPlaceholder = Color::Hex(0x8d99ae);
inline const Color kGround = Color::Hex(0x8aa399);
inline const Color kSkyTop = Color::Hex(0x3d6cc0);
inline const Color kSkyHorizon = Color::Hex(0xf6d7b0);
inline const Color kSkyBottom = Color::Hex(0x5b6b5f);
inline const Color kAmbient = Color::Hex(0x5f6670);
inline const Color kSun = Color::Hex(0xfff1d6);
inline const Color kLineStart = Color::Hex(0xffe066);
inline const Color kLineEnd = Color::Hex(0xff6b35, 0.6f);
inline const Color kSparks = Color::Hex(0xffc857);
inline const Color kGlow = Color::Hex(0xff9f1c);
inline const Color kComet = Color::Hex(0x4cc9f0);
inline const Color kRagdollSkin = Color::Hex(0xf2b880);
inline const Color kRagdollHead = Color::Hex(0xffd6a5);
}  // namespace demo

// --- clash fighters: impacts, projectiles, the duel's test ground and head-up display ----------
namespace fight {
inline const Color kSandDust = Color::Hex(0xe3c48a);
inline const Color kBlood = Color::Hex(0xb3122e);
inline const Color kString = Color::Hex(0xf4ecd8);
inline const Color kSteel = Color::Hex(0xc9d1d9);
inline const Color kSand = Color::Hex(0xe0b36e);
inline const Color kSandDark = Color::Hex(0xd09a55);
inline const Color kWater = Color::Hex(0x2fa3d6, 0.85f);
inline const Color kWaterRim = Color::Hex(0xa98b5a);
inline const Color kRock = Color::Hex(0x9c8f80);
inline const Color kCactus = Color::Hex(0x4f9a4a);
inline const Color kPalmTrunk = Color::Hex(0x8b6a45);
inline const Color kPalmLeaf = Color::Hex(0x3f8f3a);
inline const Color kCrate = Color::Hex(0xa8743f);
inline const Color kSky = Color::Hex(0x3f9be8);
inline const Color kSkyHorizon = Color::Hex(0xbfe3ff);
inline const Color kFog = Color::Hex(0xf3d9b1);
inline const Color kSun = Color::Hex(0xfff1d6);
inline const Color kBarBack = Color::Hex(0x1b1b2f, 0.8f);
inline const Color kBarPlayer = Color::Hex(0x3ddc84);
inline const Color kBarOpponent = Color::Hex(0xff5a5f);
inline const Color kToast = Color::Hex(0xffd166);
inline const Color kToastInk = Color::Hex(0x2b1d0e);
inline const Color kLabel = Color::Hex(0xffffff);
inline const Color kTassel = Color::Hex(0xd32f2f);  // hanging from a broad spear's collar
}  // namespace fight

// --- the field shooter and the get-up demo ------------------------------------------------------
namespace field {
inline const Color kSkyTop = Color::Hex(0x4C8FD6);
inline const Color kSkyHorizon = Color::Hex(0xCFE6F2);
inline const Color kSkyBottom = Color::Hex(0x5E7A3A);
inline const Color kAmbient = Color::Hex(0x8A9288);
inline const Color kFog = Color::Hex(0xC8DDE6);
inline const Color kSun = Color::Hex(0xFFF1D6);
inline const Color kGrass = Color::Hex(0x5E8C3E);
inline const Color kGrassDark = Color::Hex(0x4A7332);
inline const Color kPath = Color::Hex(0xB89A6A);
inline const Color kHill = Color::Hex(0x5C8C45);
inline const Color kHillFar = Color::Hex(0x7FA6A0);
inline const Color kTrunk = Color::Hex(0x6B4A2E);
inline const Color kLeaves = Color::Hex(0x3E7A35);
inline const Color kLeavesLight = Color::Hex(0x5E9B3E);
inline const Color kHay = Color::Hex(0xE1C16E);
inline const Color kCrate = Color::Hex(0xA87545);
inline const Color kStone = Color::Hex(0x9A9A92);
inline const Color kFence = Color::Hex(0x8C6239);
inline const Color kTentCloth = Color::Hex(0xC94C3B);
inline const Color kTentStripe = Color::Hex(0xF2E7D0);
inline const Color kBanner = Color::Hex(0xF5C542);
inline const Color kBannerAlt = Color::Hex(0x2F80ED);
inline const Color kEmber = Color::Hex(0xFF9A3C);
inline const Color kBowWood = Color::Hex(0x7A4A25);
inline const Color kBowString = Color::Hex(0xF0EEE8);
inline const Color kArrowShaft = Color::Hex(0xD9B77E);
inline const Color kArrowFletch = Color::Hex(0xE0403A);
inline const Color kArrowFletchEnemy = Color::Hex(0x2A2A33);
inline const Color kArrowTip = Color::Hex(0x5B6168);
inline const Color kEnemyTunic = Color::Hex(0x8E2D2D);
inline const Color kIndicator = Color::Hex(0xFF3B30);
inline const Color kTrail = Color::Hex(0xFFFFFF);
inline const Color kDust = Color::Hex(0xC8B48A);
inline const Color kBlood = Color::Hex(0xFF5A3C);
// Screens
inline const Color kShade = Color::Hex(0x0E1420);
inline const Color kCard = Color::Hex(0x1E2A44);
inline const Color kInk = Color::Hex(0xF4EBD0);
inline const Color kKillOff = Color::Hex(0x3A4660);
inline const Color kKillOn = Color::Hex(0xE53935);
inline const Color kGood = Color::Hex(0x43B047);
inline const Color kBad = Color::Hex(0xE0403A);
inline const Color kCrosshair = Color::Hex(0xFFFFFF);
inline const Color kVignette = Color::Hex(0x000000);
inline const Color kConfirm = Color::Hex(0x43B047);
inline const Color kStep = Color::Hex(0xFF8C1A);
}  // namespace field

// --- the duel's match: head-up display, pause overlay, tutorial and the opponent's marker -------
namespace match {
inline const Color kPortraitRing = Color::Hex(0xffffff);
inline const Color kPortraitRingOpponent = Color::Hex(0xff5a5f);
inline const Color kPortraitRingPlayer = Color::Hex(0x3ddc84);
inline const Color kImpact = Color::Hex(0xe63946);
inline const Color kImpactRim = Color::Hex(0x7a0f1c);
inline const Color kPauseButton = Color::Hex(0x2b2d42, 0.85f);
inline const Color kOverlayDim = Color::Hex(0x0b0b16, 0.7f);
inline const Color kCard = Color::Hex(0x1d2b53);
inline const Color kCardRim = Color::Hex(0xffd166);
inline const Color kResume = Color::Hex(0x2ec27e);
inline const Color kHome = Color::Hex(0xf08a24);
inline const Color kTutorialPanel = Color::Hex(0x0b132b, 0.82f);
inline const Color kTutorialInk = Color::Hex(0xffffff);
inline const Color kTutorialHint = Color::Hex(0xffd166);
inline const Color kMarker = Color::Hex(0xff3b3b);
inline const Color kMarkerGlow = Color::Hex(0xff7a5c);
}  // namespace match

// --- the duel's aim preview: trajectory lines and the angle read-out ----------------------------
namespace aim {
// Light dashes over a dark band: one of the two always stands out, on sand, snow or water.
inline const Color kDash = Color::Hex(0xfff6d5);
inline const Color kBand = Color::Hex(0x1a2238, 0.5f);
inline const Color kLastBand = Color::Hex(0x1a2238, 0.22f);  // the previous shot's: the same, fainter
inline const Color kLastDash = Color::Hex(0xffffff, 0.5f);
inline const Color kPill = Color::Hex(0xffd166);
inline const Color kPillInk = Color::Hex(0x2b1d0e);
inline const Color kPillRim = Color::Hex(0x1a2238);
inline const Color kGhostPill = Color::Hex(0x1a2238, 0.45f);  // the last shot's number
inline const Color kGhostInk = Color::Hex(0xffffff, 0.9f);
inline const Color kGhostRim = Color::Hex(0xffffff, 0.35f);
inline const Color kTrack = Color::Hex(0x1a2238, 0.35f);
inline const Color kTrackMark = Color::Hex(0xffffff, 0.6f);
}  // namespace aim

// --- the duel's weapon panel --------------------------------------------------------------------
namespace weaponpanel {
inline const Color kSheet = Color::Hex(0x16203a);             // the sheet behind tabs and cards
inline const Color kSheetRim = Color::Hex(0x2f4370);          // its top edge
inline const Color kTab = Color::Hex(0x26365c);               // a tab at rest
inline const Color kTabSelected = Color::Hex(0xffb627);       // the open tab
inline const Color kCardBack = Color::Hex(0x2c3f6b);          // behind a card's picture
inline const Color kSelected = Color::Hex(0x5dff7a);          // the equipped card's frame and tick
inline const Color kDamage = Color::Hex(0xe5484d);            // the damage pill
inline const Color kStock = Color::Hex(0x0e1726, 0.85f);      // the stock pill
inline const Color kLockShade = Color::Hex(0x0b1020, 0.72f);  // over a spent card
inline const Color kReward = Color::Hex(0x8e5ce6);            // the rewarded refill pill
inline const Color kAim = Color::Hex(0x1e88e5);               // the aim-assistance button
inline const Color kAimCount = Color::Hex(0xffb627);          // its charge badge
inline const Color kAimLocked = Color::Hex(0x1b2a4a);         // its face with no charge left
}  // namespace weaponpanel

// --- the level screen's arena strip -------------------------------------------------------------
namespace arenastrip {
inline const Color kCardRim = Color::Hex(0xffd166);       // the gold frame round an arena card
inline const Color kCardFace = Color::Hex(0x1e2a44);      // behind the card's numbers
inline const Color kPictureFrame = Color::Hex(0x0e1526);  // a dark line round the picture
inline const Color kTitleRibbon = Color::Hex(0x7e3fbf);   // the arena's name over its picture
inline const Color kPrizeRow = Color::Hex(0x131c30);      // the prize and fee pills
inline const Color kPrizeInk = Color::Hex(0xffd166);
inline const Color kWins = Color::Hex(0x43b047);
inline const Color kLosses = Color::Hex(0xe53935);
inline const Color kLockShade = Color::Hex(0x0b1020, 0.78f);
inline const Color kLockPill = Color::Hex(0x131c30);
inline const Color kArrow = Color::Hex(0xff8c1a);
// Find-a-match under a locked arena: a deep grey tint, so it reads as off at a glance.
inline const Color kFindDisabledTint = Color::Hex(0x5c5c5c);
inline const Color kBackdropTop = Color::Hex(0x2b1a4d);  // the clash screen's dusk backdrop
inline const Color kBackdropBottom = Color::Hex(0x5a2d82);
}  // namespace arenastrip

// --- the matchmaking screen ---------------------------------------------------------------------
namespace matchmaking {
inline const Color kBackdrop = Color::Hex(0x151b33);
inline const Color kPlayerHalf = Color::Hex(0x1e4fa8);    // the player's side of the screen
inline const Color kOpponentHalf = Color::Hex(0xa82e3a);  // the opponent's
inline const Color kPlayerCard = Color::Hex(0x1e88e5);
inline const Color kOpponentCard = Color::Hex(0xe53935);
inline const Color kCardRim = Color::Hex(0xffffff);
inline const Color kHiddenRing = Color::Hex(0x3a4260);  // the opponent's ring before the reveal
inline const Color kHiddenFace = Color::Hex(0x262c44);  // and its picture, behind the "?"
inline const Color kSlot = Color::Hex(0x0e1526, 0.8f);  // the name, wins and bet pills
inline const Color kVs = Color::Hex(0xffd166);
inline const Color kVsRim = Color::Hex(0x7a3b00);
inline const Color kTimer = Color::Hex(0x0e1526, 0.85f);
inline const Color kPot = Color::Hex(0x2a1c06, 0.9f);
inline const Color kPotRim = Color::Hex(0xffd166);
inline const Color kMatchFound = Color::Hex(0x5dff7a);
}  // namespace matchmaking

// --- the clash arenas ---------------------------------------------------------------------------
namespace arena_desert {
// Midday heat: a pale blue sky bleached to cream at the horizon, warm sand, sandstone in ochre.
inline const Color kSkyTop = Color::Hex(0x3d8fd8);
inline const Color kSkyHorizon = Color::Hex(0xf6dcae);
inline const Color kSkyBottom = Color::Hex(0xd9b47a);
inline const Color kAmbient = Color::Hex(0x7a6656);
inline const Color kFog = Color::Hex(0xf1d6a8);
inline const Color kSun = Color::Hex(0xfff0d0);
inline const Color kSand = Color::Hex(0xe2b878);
inline const Color kDune = Color::Hex(0xd9a862);
inline const Color kWashBed = Color::Hex(0xb88c58);  // the dry wash's floor
inline const Color kSandstone = Color::Hex(0xc98a52);
inline const Color kSandstoneBand = Color::Hex(0xa86a3c);  // the mesas' darker strata
inline const Color kRock = Color::Hex(0x9a7a5e);
inline const Color kCactus = Color::Hex(0x4e8f3e);
inline const Color kRuin = Color::Hex(0xe0c79a);  // weathered limestone columns and walls
inline const Color kRuinShade = Color::Hex(0xbfa276);
inline const Color kScrub = Color::Hex(0x9a8752);  // sun-dried bushes
inline const Color kBone = Color::Hex(0xf0e6d0);
inline const Color kCloud = Color::Hex(0xfff8ec, 0.8f);
inline const Color kSunDisc = Color::Hex(0xfffdf0);
inline const Color kSunHalo = Color::Hex(0xfff2c0, 0.7f);
}  // namespace arena_desert

namespace arena_snow {
// A clear cold morning: deep blue overhead, ice-white at the horizon, blue-violet shadows.
inline const Color kSkyTop = Color::Hex(0x2f6fc0);
inline const Color kSkyHorizon = Color::Hex(0xdcecf8);
inline const Color kSkyBottom = Color::Hex(0xc8d8e8);
inline const Color kAmbient = Color::Hex(0x7888a8);
inline const Color kFog = Color::Hex(0xd8e6f2);
inline const Color kSun = Color::Hex(0xfff6ea);
inline const Color kSnow = Color::Hex(0xf2f6fb);
inline const Color kSnowShade = Color::Hex(0xd6e2f0);  // drifts and banks
inline const Color kIce = Color::Hex(0x9fd0ec);
inline const Color kIceCrack = Color::Hex(0xe8f6ff);
inline const Color kSnowflake = Color::Hex(0xffffff, 0.9f);
inline const Color kIceBlock = Color{0.72f, 0.88f, 1.0f, 0.8f};
inline const Color kRock = Color::Hex(0x6e7480);
inline const Color kRockDark = Color::Hex(0x50566a);
inline const Color kMountain = Color::Hex(0x7d8aa6);
inline const Color kPine = Color::Hex(0x2c5e46);
inline const Color kPineDark = Color::Hex(0x1f4a38);
inline const Color kTrunk = Color::Hex(0x5a3e2c);  // pine trunks and the cabin's logs
inline const Color kWindow = Color::Hex(0xffe2a8);
inline const Color kWindowGlow = Color::Hex(0x806030);  // lamp light in the cabin's window
inline const Color kCloud = Color::Hex(0xffffff, 0.85f);
inline const Color kSunDisc = Color::Hex(0xffffff);
inline const Color kSunHalo = Color::Hex(0xfff8e8, 0.65f);
}  // namespace arena_snow

namespace arena_island {
// A tropical afternoon: saturated blue, turquoise shallows over white sand, lush greens.
inline const Color kSkyTop = Color::Hex(0x1f86e0);
inline const Color kSkyHorizon = Color::Hex(0xbfeaf6);
inline const Color kSkyBottom = Color::Hex(0x2a9ab8);
inline const Color kAmbient = Color::Hex(0x6a8290);
inline const Color kFog = Color::Hex(0xc4ecf4);
inline const Color kSun = Color::Hex(0xfff4dc);
inline const Color kBeach = Color::Hex(0xf3dfae);
inline const Color kWetSand = Color::Hex(0xd9bf88);  // the sea floor and the shore line
inline const Color kShallows = Color{0.25f, 0.85f, 0.85f, 0.55f};
inline const Color kSea = Color::Hex(0x1c8fc0);
inline const Color kRock = Color::Hex(0x9a9184);  // weathered grey-brown coral rock
inline const Color kPalmTrunk = Color::Hex(0x9a7248);
inline const Color kPalmLeaf = Color::Hex(0x3d9a3c);
inline const Color kPalmLeafDark = Color::Hex(0x2d7a30);
inline const Color kCoconut = Color::Hex(0x6a4628);
inline const Color kHutWall = Color::Hex(0xc89a5e);  // woven reed
inline const Color kThatch = Color::Hex(0xa88a52);
inline const Color kStilt = Color::Hex(0x6a4a30);
inline const Color kPlank = Color::Hex(0xa07a50);
inline const Color kDoorway = Color::Hex(0x3a2a1c);
inline const Color kCloud = Color::Hex(0xffffff, 0.9f);
inline const Color kSunDisc = Color::Hex(0xffffff);
inline const Color kSunHalo = Color::Hex(0xfff6d0, 0.7f);
}  // namespace arena_island

// --- the duel's result screen: banner, cards, marks, stats, buttons and its emblems -------------
namespace results {
inline const Color kDim = Color::Hex(0x070b18, 0.74f);  // over the arena behind the screen
inline const Color kTopBar = Color::Hex(0x0e1726, 0.88f);
inline const Color kPill = Color::Hex(0x1b2a4a);     // the top bar's counters, a card's bet
inline const Color kVictory = Color::Hex(0xff9f1c);  // the victory ribbon
inline const Color kVictoryRim = Color::Hex(0xffe08a);
inline const Color kDefeat = Color::Hex(0x9b2335);
inline const Color kDefeatRim = Color::Hex(0x3a0d16);
inline const Color kDefeatInk = Color::Hex(0xffe3e3);
inline const Color kCard = Color::Hex(0x1d2b53);
inline const Color kCardTop = Color::Hex(0x2a3f73);  // the lighter band behind the pictures
inline const Color kPlayerRim = Color::Hex(0x3ddc84);
inline const Color kOpponentRim = Color::Hex(0xff5a5f);
inline const Color kWin = Color::Hex(0x2ec27e);
inline const Color kLose = Color::Hex(0xe5484d);
inline const Color kCoinRow = Color::Hex(0x0e1726, 0.9f);
inline const Color kVs = Color::Hex(0xffd166);
inline const Color kVsInk = Color::Hex(0x2b1d0e);
inline const Color kStats = Color::Hex(0x16203a, 0.94f);
inline const Color kStatsRim = Color::Hex(0x2f4370);
inline const Color kCaption = Color::Hex(0xaab6d3);  // the small captions under numbers
inline const Color kReward = Color::Hex(0x8e5ce6);   // the buttons behind a rewarded ad
inline const Color kContinue = Color::Hex(0x2ec27e);
inline const Color kHome = Color::Hex(0x3c8ce7);
inline const Color kCrown = Color::Hex(0xffc83d);
inline const Color kTrophy = Color::Hex(0xffb627);
inline const Color kJewel = Color::Hex(0xe5484d);
}  // namespace results

}  // namespace content::palette
