/*
 * Reads the JSON data files into one GameData object and hands it to the world. ProvideGameData
 * drives the work: it builds the object over the world's key-value store, then fills it file by
 * file through the loaders, some of which need what an earlier one produced. Each loader here
 * walks its file through JsonField, whose checks throw on a bad value, so a failure leaves
 * ProvideGameData before anything is provided.
 */
#include "content/GameData.h"

#include <array>
#include <vector>

#include "content/SoundBankClip.h"
#include "content/classic/Levels.h"
#include "content/icons/IconAtlas.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/SpriteLibrary.h"

namespace content {

namespace {

constexpr std::size_t kMinimumOpponents = 12;
constexpr std::size_t kMinimumProfilePictures = 8;

// Appends one opponent per array entry and refuses a file with fewer than kMinimumOpponents. The
// range loop can start from temporaries because Array returns its vector by value and each entry
// shares ownership of the parsed document.
void LoadOpponents(const std::filesystem::path& file, const SpriteCatalogue& sprites, ShuffleDataScriptable& pool) {
  for (const JsonField& entry : JsonField::Load(file).Field("playerShuffleData").Array(kMinimumOpponents)) {
    pool.playerShuffleData.push_back({entry.Field("characterType").Enum<CharacterType>("CharacterType"),
                                      entry.Field("playerName").String(), sprites.SpriteOf(entry.Field("playerAvatar")),
                                      sprites.SpriteOf(entry.Field("playerProfileImage"))});
  }
}

void LoadProfilePictures(const std::filesystem::path& file, const SpriteCatalogue& sprites,
                         PlayerProfileDataScriptable& profiles) {
  for (const JsonField& entry : JsonField::Load(file).Field("playerImages").Array(kMinimumProfilePictures)) {
    profiles.playerImages.push_back(sprites.SpriteOf(entry));
  }
}

void LoadToasts(const std::filesystem::path& file, const SpriteCatalogue& sprites, ToastScriptable& toasts) {
  const JsonField root = JsonField::Load(file);
  // At least one row is required, so an empty spriteData array stops the load.
  for (const JsonField& row : root.Field("spriteData").Array(1)) {
    toasts.spriteData.push_back({row.Field("value").Int(), sprites.SpriteOf(row.Field("Icon"))});
  }
  toasts.missedSprite = sprites.SpriteOf(root.Field("missedSprite"));
}

// Returns the level the arenas open at.
int LoadArenas(const std::filesystem::path& file, RoundModeDataScriptable& arenas) {
  const JsonField root = JsonField::Load(file);
  for (const JsonField& row : root.Field("modeData").Array(1)) {
    ModeData mode;
    mode.type = row.Field("type").Enum<SceneNames>("SceneNames");
    // This compares enum order: a scene declared before RoundModeDesert is a valid SceneNames
    // value but not an arena. The arenas must therefore stay at or after RoundModeDesert in the
    // enum.
    if (mode.type < SceneNames::RoundModeDesert)
      row.Field("type").Fail("RoundModeDesert, RoundModeSnow or RoundModeIsland");
    mode.title = row.Field("title").String();
    mode.totalPrize = row.Field("totalPrize").NonNegativeInt();
    mode.entryFee = row.Field("entryFee").NonNegativeInt();
    arenas.modeData.push_back(std::move(mode));
  }
  return root.Field("unlockingLevel").NonNegativeInt();
}

// Array() sets no minimum, so the exact length is tested here: two or four entries fail with a
// message about the whole array, while a negative entry fails under its own index.
std::array<int, 3> ThreeInts(const JsonField& field) {
  const std::vector<JsonField> entries = field.Array();
  if (entries.size() != 3) field.Fail("an array of three integers");
  return {entries[0].NonNegativeInt(), entries[1].NonNegativeInt(), entries[2].NonNegativeInt()};
}

void LoadSounds(const std::filesystem::path& file, platform::AudioClipLibrary& clips, SoundSystemScriptable& sounds,
                SplashSounds& splash) {
  const JsonField root = JsonField::Load(file);
  const JsonField system = root.Field("soundSystem");
  sounds.gameBGSound = SoundBankClip(system.Field("gameBGSound"), clips);
  sounds.gameBGMusic = SoundBankClip(system.Field("gameBGMusic"), clips);
  sounds.hitTargetSound = SoundBankClip(system.Field("hitTargetSound"), clips);
  sounds.drawBowSound = SoundBankClip(system.Field("drawBowSound"), clips);
  sounds.releaseBowSound = SoundBankClip(system.Field("releaseBowSound"), clips);
  sounds.buttonSound = SoundBankClip(system.Field("buttonSound"), clips);
  splash.music = SoundBankClip(root.Field("splash").Field("music"), clips);
  splash.effect = SoundBankClip(root.Field("splash").Field("effect"), clips);
}

}  // namespace

// Four of the assets are built over the same store, which must therefore outlive this object.
GameData::GameData(platform::KeyValueStore& store, SpriteCatalogue catalogue)
    : sprites(std::move(catalogue)),
      playerDataScriptable(store),
      inventoryDataScriptable(store),
      levelStarsDataScriptable(store),
      roundModeDataScriptable(store) {
  // These pointers aim at sibling members, so they hold only while this object stays at its
  // address. ProvideGameData keeps it on the heap and moves just the owning pointer; copying or
  // moving a GameData would leave them aimed at the old one.
  playerDataScriptable.shuffleDataScriptable = &shuffleDataScriptable;
  playerDataScriptable.playerProfileDataScriptable = &playerProfileDataScriptable;
}

// Each range rule sits beside its read, and the first broken one throws, so a returned tuning has
// passed them all.
ClassicTuning LoadClassicTuning(const std::filesystem::path& file) {
  const JsonField root = JsonField::Load(file);
  ClassicTuning tuning;
  const JsonField shot = root.Field("shot");
  tuning.shot.drawSeconds = shot.Field("drawSeconds").PositiveFloat();
  tuning.shot.releaseSeconds = shot.Field("releaseSeconds").PositiveFloat();
  tuning.shot.minArrowSpeed = shot.Field("minArrowSpeed").PositiveFloat();
  tuning.shot.maxArrowSpeed = shot.Field("maxArrowSpeed").PositiveFloat();
  tuning.shot.flightSeconds = shot.Field("flightSeconds").Float();
  // The limit is the same as PositiveFloat's, but the message here says that the value is in
  // seconds.
  if (tuning.shot.flightSeconds <= 0) shot.Field("flightSeconds").Fail("a positive number of seconds");
  tuning.shot.shootRange = shot.Field("shootRange").PositiveFloat();
  tuning.shot.drawTimer = shot.Field("drawTimer").PositiveFloat();
  tuning.shot.aimFollowSpeed = shot.Field("aimFollowSpeed").PositiveFloat();
  const JsonField supply = root.Field("supply");
  tuning.supply.arrows = supply.Field("arrows").Int();
  // Zero is refused as well as negative counts, which NonNegativeInt would not do.
  if (tuning.supply.arrows < 1) supply.Field("arrows").Fail("at least one arrow");
  tuning.supply.rewardArrows = supply.Field("rewardArrows").Int();
  if (tuning.supply.rewardArrows < 1) supply.Field("rewardArrows").Fail("at least one arrow");
  const JsonField zoom = root.Field("zoom");
  tuning.zoom.gameplayFov = zoom.Field("gameplayFov").PositiveFloat();
  tuning.zoom.fullDrawFov = zoom.Field("fullDrawFov").PositiveFloat();
  tuning.zoom.zoomInRate = zoom.Field("zoomInRate").PositiveFloat();
  const JsonField hold = root.Field("cameraHold");
  tuning.cameraHold.target = hold.Field("target").NonNegativeFloat();
  tuning.cameraHold.staticTarget = hold.Field("staticTarget").NonNegativeFloat();
  tuning.cameraHold.breakable = hold.Field("breakable").NonNegativeFloat();
  tuning.cameraHold.scenery = hold.Field("scenery").NonNegativeFloat();
  const JsonField reveal = root.Field("reveal");
  tuning.reveal.resultScreenDelay = reveal.Field("resultScreenDelay").NonNegativeFloat();
  tuning.reveal.tutorialEndDelay = reveal.Field("tutorialEndDelay").NonNegativeFloat();
  tuning.reveal.tutorialHintDelay = reveal.Field("tutorialHintDelay").NonNegativeFloat();
  const JsonField popUps = root.Field("popUps");
  tuning.popUps.riseSeconds = popUps.Field("riseSeconds").PositiveFloat();
  tuning.popUps.fallSeconds = popUps.Field("fallSeconds").PositiveFloat();
  tuning.popUps.firstRiseDelay = popUps.Field("firstRiseDelay").Vec2();
  tuning.popUps.firstStayUp = popUps.Field("firstStayUp").NonNegativeFloat();
  tuning.popUps.minPerWave = popUps.Field("minPerWave").Int();
  if (tuning.popUps.minPerWave < 1) popUps.Field("minPerWave").Fail("at least one board");
  tuning.popUps.maxPerWave = popUps.Field("maxPerWave").Int();
  // The minimum was checked first, so passing this test also proves that the maximum is at least
  // 1. With minPerWave 2, a maxPerWave of 2 is accepted and 1 fails.
  if (tuning.popUps.maxPerWave < tuning.popUps.minPerWave) popUps.Field("maxPerWave").Fail("at least minPerWave");
  tuning.popUps.stayUp = popUps.Field("stayUp").Vec2();
  tuning.popUps.waveGap = popUps.Field("waveGap").Vec2();
  const JsonField rules = root.Field("rules");
  tuning.rules.tutorialEndValue = rules.Field("tutorialEndValue").Int();
  tuning.rules.passShare = rules.Field("passShare").NonNegativeFloat();
  const JsonField rewards = root.Field("starRewards");
  tuning.starRewards.coins = ThreeInts(rewards.Field("coins"));
  // Both star reward arrays go through ThreeInts, so they have equal length and no negative
  // entries.
  tuning.starRewards.tierLastLevels = ThreeInts(rewards.Field("tierLastLevels"));
  return tuning;
}

// __FILE__ is the path under which this source was built, so the folder is found only where the
// source tree still sits there. If that path is relative, it resolves against the working
// directory.
std::filesystem::path DataFolder() { return std::filesystem::path(__FILE__).parent_path() / "data"; }

GameData& ProvideGameData(platform::World& world, const std::filesystem::path& folder) {
  // The sprite catalogue is loaded first because the opponents, pictures and toasts below look up
  // their sprites in it. The key-value store must already be in the world.
  auto data =
      std::make_unique<GameData>(world.Get<platform::KeyValueStore>(), SpriteCatalogue::Load(folder / "sprites.json"));
  LoadOpponents(folder / "opponents.json", data->sprites, data->shuffleDataScriptable);
  LoadProfilePictures(folder / "profiles.json", data->sprites, data->playerProfileDataScriptable);
  LoadToasts(folder / "toasts.json", data->sprites, data->toastScriptable);
  // The tuning must come before the levels, which are loaded with its pop-up settings.
  data->classicTuning = LoadClassicTuning(folder / "classic.json");
  LoadClassicLevels(folder / "levels", data->classicTuning.popUps, data->levelDataScriptable);
  data->arenasUnlockingLevel = LoadArenas(folder / "arenas.json", data->roundModeDataScriptable);
  // Stands in when the world has no clip library, so the sound fields are still read and the
  // loaders below need no separate path.
  platform::AudioClipLibrary local;
  auto* clips = world.TryGet<platform::AudioClipLibrary>();
  platform::AudioClipLibrary& library = clips ? *clips : local;
  LoadSounds(folder / "sounds.json", library, data->soundSystemScriptable, data->splashSounds);
  data->bows = LoadBowData(folder / "bows.json", library);
  data->arrows = LoadArrowData(folder / "arrows.json", library);
  data->inventoryCatalogue = InventoryCatalogue::Load(folder / "catalogue.json");
  // Skipped without a sprite library in the world; the sprite catalogue in the data is loaded
  // either way.
  if (auto* sprites = world.TryGet<platform::SpriteLibrary>()) icons::AddIconAtlas(*sprites, data->sprites);
  data->clashWeapons = LoadClashWeaponData(folder / "clashweapons.json");
  // Ownership passes to the world here, once every file has loaded, so no other code can get a
  // half-filled GameData from it.
  return world.Provide(std::move(data));
}

}  // namespace content
