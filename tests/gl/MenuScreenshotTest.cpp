// Pictures of the menu as a player sees it: the home screen, the classic level map and the
// inventory, drawn by the OpenGL renderer into a hidden window on SDL's offscreen driver and
// written as PNGs ($ARCHERY_SCREENSHOT_DIR, else the test's temp folder). Each picture must show
// the screen's buttons and panels in their own colours over their own rectangles, and not the
// screen it left; every armory card must show a picture of its own item. Skips without GL 3.3.
#include <gtest/gtest.h>

#include <set>

#include "content/GameData.h"
#include "content/icons/IconNames.h"
#include "content/menu/CardPortrait.h"
#include "content/menu/MainMenuScene.h"
#include "content/menu/PortraitPacing.h"
#include "core/LevelManager.h"
#include "core/ShellWorld.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "engine/animation/InstallAnimation.h"
#include "engine/audio/InstallAudio.h"
#include "engine/cache/BlobCache.h"
#include "engine/haptics/InstallHaptics.h"
#include "engine/input/InstallInput.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/gl/InstallGlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/store/ProvideKeyValueStore.h"
#include "engine/tween/InstallTweens.h"
#include "engine/ui/InstallUi.h"
#include "menu/InventoryMenu.h"
#include "menu/MenuItemButton.h"
#include "platform/device/Screen.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PortraitStudio.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"
#include "support/Pictures.h"

namespace menutest {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class MenuScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context_ = testsupport::OffscreenGlContext(kWidth, kHeight, error);
    if (!context_) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
    Launch();
  }
  void TearDown() override {
    world_.reset();
    context_.reset();
  }

  // A world on the save folder, the menu open; with the disk cache of derived pictures in
  // the save folder when `diskCache`.
  void Launch(bool diskCache = false) {
    world_.reset();
    world_ = std::make_unique<platform::World>();
    platform::World& world = *world_;
    if (diskCache) world.Provide(std::make_unique<engine::BlobCache>(save_.path() / "cache"));
    platform::KeyValueStore& store = engine::ProvideKeyValueStore(world, save_.path());
    store.SetInt(std::string(StringsScript::GameGold), 2450);
    store.SetInt(std::string(StringsScript::GameGems), 35);
    store.SetInt(std::string(StringsScript::DummyLevel), 4);
    for (int level = 0; level < 4; ++level) store.SetInt("LevelStars_" + std::to_string(level), 3 - level % 2);
    world.Provide(std::make_unique<platform::Screen>(kWidth, kHeight));
    engine::InstallHeadlessAudio(world);
    engine::InstallHeadlessHaptics(world);
    engine::InstallTweens(world);
    engine::InstallAnimation(world);
    engine::InstallRenderingCommon(world);
    engine::InstallGlRenderer(world, *context_);
    testsupport::DrawOnlyPictures(world);
    input_ = &engine::InstallScriptedInput(world);
    engine::InstallUi(world);
    content::GameData& data = content::ProvideGameData(world);
    data.inventoryDataScriptable.SaveDefaultBow();
    data.inventoryDataScriptable.SaveDefaultArrow();
    data.inventoryDataScriptable.SaveDefaultCharacter();
    platform::GameObject& run = world.CreateGameObject("Run");
    world.DontDestroyOnLoad(run);
    run.AddComponent<VibrationManager>();
    run.AddComponent<LevelManager>().levelDataScriptable = &data.levelDataScriptable;
    world.sceneRegistry().Register(static_cast<int>(SceneNames::MainMenu), "MainMenu", content::BuildMainMenu);
    world.LoadScene(static_cast<int>(SceneNames::MainMenu));
    world.FlushSceneLoads();
    Frames(40);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_->RunFrame(1.0f / 30.0f);
  }
  void Tap(std::string_view name) {
    platform::GameObject* object = world_->Find(name);
    ASSERT_NE(object, nullptr) << name;
    input_->Press(0, object->GetComponent<platform::RectTransform>()->screenRect().center());
    input_->Release(0);
    Frames(40);
  }
  engine::Screenshot Save(const std::string& name) {
    engine::Screenshot shot = testsupport::Redraw(*world_);
    testsupport::SavePicture(shot, name);
    return shot;
  }
  const platform::Image* ImageOf(std::string_view name, std::string_view part = {}) const {
    return testsupport::ImageOf(*world_, name, part);
  }
  // The share of the element's rectangle that shows its colour; 0 when it is missing or hidden.
  float Shown(const engine::Screenshot& shot, std::string_view name, std::string_view part = {}) const {
    const platform::Image* image = ImageOf(name, part);
    return image ? testsupport::ShareShowing(shot, *image) : 0;
  }

  // Drawing the (white-tinted) image clear changes the screen, `with` as it is drawn now, and only
  // inside `bounds`.
  void ExpectDrawnInside(platform::Image& image, const platform::Rect& bounds, const engine::Screenshot& with) {
    image.SetColor(platform::Color::Clear());
    const engine::Screenshot without = testsupport::Redraw(*world_);
    image.SetColor(platform::Color::White());
    const platform::Rect changed = testsupport::ChangedArea(with, without);
    EXPECT_GT(changed.width * changed.height, 0) << "not on screen";
    EXPECT_TRUE(bounds.Contains(changed.min() + 1.0f) && bounds.Contains(changed.max() - 1.0f));
  }
  void ExpectDrawnInside(platform::Image& image, const platform::Rect& bounds) {
    ExpectDrawnInside(image, bounds, testsupport::Redraw(*world_));
  }

  // Captions, icons and glosses cover part of every face; the rest shows its colour.
  static constexpr float kFaceShown = 0.3f;

  coretest::TempFolder save_;
  std::unique_ptr<engine::GlContext> context_;
  std::unique_ptr<platform::World> world_;
  engine::ScriptedInput* input_ = nullptr;
};

TEST_F(MenuScreenshotTest, HomeLevelMapAndInventory) {
  const engine::Screenshot home = Save("menu_home.png");
  EXPECT_GT(Shown(home, "ClassicModeButton", "Face"), kFaceShown);
  EXPECT_GT(Shown(home, "SettingsButton", "Face"), kFaceShown);
  const platform::Image* classicFace = ImageOf("ClassicModeButton", "Face");
  ASSERT_NE(classicFace, nullptr);

  Tap("ClassicModeButton");
  const engine::Screenshot map = Save("menu_level_map.png");
  EXPECT_GT(Shown(map, "StartButton", "Face"), kFaceShown);
  EXPECT_GT(Shown(map, "BackButton", "Face"), kFaceShown);
  {
    // The back arrow is the atlas's icon, drawn inside the button.
    platform::Image* arrow =
        world_->Find("BackButton")->transform().Find("Icon")->gameObject().GetComponent<platform::Image>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->sprite().name, content::icons::kBack);
    ExpectDrawnInside(*arrow, arrow->rectTransform().screenRect());
  }
  EXPECT_GT(Shown(map, "Level_4", "Inner"), kFaceShown);  // the last level played
  EXPECT_GT(Shown(map, "Level_6", "Dim"), kFaceShown);    // locked, past the current one
  EXPECT_LT(testsupport::ShareNear(map, classicFace->GetComponent<platform::RectTransform>()->screenRect(),
                                   testsupport::DrawnColour(*classicFace)),
            0.05f)
      << "the home screen is still in front";

  Tap("BackButton");
  Tap("InventoryTab");
  const engine::Screenshot inventory = Save("menu_inventory.png");
  EXPECT_GT(Shown(inventory, "Card_BlackWidowBow", "Face"), kFaceShown);
  EXPECT_GT(Shown(inventory, "BowTab", "SelectedIcon"), kFaceShown);
  // The gold frame around a card shows only once it is picked.
  const platform::Image* frame = ImageOf("Card_BlackWidowBow", "Selected");
  ASSERT_NE(frame, nullptr);
  const auto framed = [&](const engine::Screenshot& shot) {
    return testsupport::ShareNear(shot, frame->GetComponent<platform::RectTransform>()->screenRect(),
                                  testsupport::DrawnColour(*frame));
  };
  const float unpicked = framed(inventory);

  Tap("Card_BlackWidowBow");
  const engine::Screenshot picked = Save("menu_inventory_selected.png");
  EXPECT_GT(framed(picked), unpicked + 0.05f);

  Tap("ArrowTab");
  const engine::Screenshot arrows = Save("menu_inventory_arrows.png");
  EXPECT_GT(Shown(arrows, "ArrowTab", "SelectedIcon"), kFaceShown);
  EXPECT_EQ(Shown(arrows, "BowTab", "SelectedIcon"), 0);

  Tap("SettingsButton");
  const engine::Screenshot settings = Save("menu_settings.png");
  EXPECT_GT(Shown(settings, "SettingsPopup", "TitleBand"), kFaceShown);
  EXPECT_GT(Shown(settings, "CloseButton", "Face"), kFaceShown);
  EXPECT_GT(Shown(settings, "PrivacyButton", "Face"), kFaceShown);
}

// How far apart two pictures of the same size are: the mean difference of their RGBA bytes.
double PictureDistance(const platform::Texture& a, const platform::Texture& b) {
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 255;
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
  return sum / static_cast<double>(a.pixels.size());
}

// Each card's picture is a drawing of its item: made from that item's own preview model (it is
// nearer to a fresh render of that model than of any other in the tab), neither empty nor one
// flat colour, and shown on screen. The characters tab opens once the clash mode is unlocked.
TEST_F(MenuScreenshotTest, ArmoryCardsShowPicturesOfTheirOwnItems) {
  world_->Get<platform::KeyValueStore>().SetInt(std::string(StringsScript::DummyLevel), 5);
  world_->LoadScene(static_cast<int>(SceneNames::MainMenu));
  world_->FlushSceneLoads();
  Frames(40);
  Tap("InventoryTab");
  auto& studio = world_->Get<platform::PortraitStudio>();
  const auto& sprites = world_->Get<platform::SpriteLibrary>();
  const std::pair<ButtonType, std::string> tabs[] = {
      {ButtonType::Bow, "Bow"}, {ButtonType::Arrow, "Arrow"}, {ButtonType::Skins, "Skins"}};
  for (const auto& [type, name] : tabs) {
    SCOPED_TRACE(name);
    Tap(name + "Tab");
    // Each card's check puts its picture back as it was, so they all start from this one.
    const engine::Screenshot tab = Save("menu_armory_" + name + ".png");
    const InventoryMenu* menu = nullptr;
    for (const InventoryMenu* candidate : world_->FindObjectsOfType<InventoryMenu>(true))
      if (candidate->type == type) menu = candidate;
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->menuButtons.size(), menu->skinsData.size());
    std::vector<const content::CardPortrait*> portraits;
    std::vector<std::shared_ptr<const platform::Texture>> shown, fresh;
    const platform::Rect view = ImageOf("GridView")->GetComponent<platform::RectTransform>()->screenRect();
    int seen = 0;
    for (std::size_t i = 0; i < menu->menuButtons.size(); ++i) {
      const auto* portrait = menu->menuButtons[i]->gameObject().GetComponentInChildren<content::CardPortrait>(true);
      ASSERT_NE(portrait, nullptr);
      SCOPED_TRACE(portrait->item);
      const platform::Image& picture = *portrait->picture;
      ASSERT_TRUE(picture.gameObject().activeInHierarchy());
      EXPECT_EQ(picture.sprite().name, content::CardPortrait::SpriteNameOf(portrait->item));
      const platform::SpriteRegion* region = sprites.Find(picture.sprite().name);
      ASSERT_NE(region, nullptr);
      portraits.push_back(portrait);
      shown.push_back(region->sheet->texture());
      fresh.push_back(studio.Render(*menu->skinsData[i].model, portrait->pose));
      ASSERT_NE(fresh.back(), nullptr);
      // On screen: drawing the picture clear changes the screen, and only inside the picture
      // (for the cards the grid shows unscrolled).
      const platform::Rect bounds = picture.GetComponent<platform::RectTransform>()->screenRect();
      if (!view.Contains(bounds.min()) || !view.Contains(bounds.max())) continue;
      ++seen;
      ExpectDrawnInside(*portrait->picture, bounds, tab);
    }
    EXPECT_GE(seen, 8);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(portraits[i]->item);
      const platform::Texture& texture = *shown[i];
      int covered = 0;
      std::set<int> shades;
      for (std::size_t p = 0; p < texture.pixels.size(); p += 4) {
        if (texture.pixels[p + 3] < 128) continue;
        ++covered;
        shades.insert(texture.pixels[p] >> 3 << 10 | texture.pixels[p + 1] >> 3 << 5 | texture.pixels[p + 2] >> 3);
      }
      const int area = texture.width * texture.height;
      EXPECT_GT(covered, area / 50) << "an empty picture";
      EXPECT_LT(covered, area * 9 / 10) << "a filled square";
      EXPECT_GE(shades.size(), 16u) << "a flat colour";
      std::size_t nearest = 0;
      for (std::size_t j = 1; j < fresh.size(); ++j)
        if (PictureDistance(texture, *fresh[j]) < PictureDistance(texture, *fresh[nearest])) nearest = j;
      EXPECT_EQ(nearest, i) << "looks like " << portraits[nearest]->item;
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_GT(PictureDistance(texture, *shown[j]), 0.5) << "drawn like " << portraits[j]->item;
    }
  }
}

// The bow tab's card portraits, in the grid's order.
std::vector<content::CardPortrait*> BowPortraits(platform::World& world) {
  std::vector<content::CardPortrait*> portraits;
  for (const InventoryMenu* menu : world.FindObjectsOfType<InventoryMenu>(true)) {
    if (menu->type != ButtonType::Bow) continue;
    for (const auto& button : menu->menuButtons)
      portraits.push_back(button->gameObject().GetComponentInChildren<content::CardPortrait>(true));
  }
  return portraits;
}

bool PictureShown(const content::CardPortrait& portrait) { return portrait.picture->gameObject().activeSelf(); }

std::vector<std::uint8_t> PixelsOf(const platform::World& world, const content::CardPortrait& portrait) {
  const platform::SpriteRegion* region = world.Get<platform::SpriteLibrary>().Find(portrait.picture->sprite().name);
  return region ? region->sheet->texture()->pixels : std::vector<std::uint8_t>{};
}

// A tab's first opening renders no more than a few pictures a frame, each card showing its swatch
// until its picture comes. A later run on the same save folder reads them back from the disk
// cache, all in one frame and exactly as they were, but for an item whose look has changed since:
// that one is drawn again.
TEST_F(MenuScreenshotTest, CardPicturesArePacedOverFramesThenReadBackFromTheDiskCache) {
  const auto openInventory = [&] {
    const platform::GameObject* tab = world_->Find("InventoryTab");
    ASSERT_NE(tab, nullptr);
    input_->Press(0, tab->GetComponent<platform::RectTransform>()->screenRect().center());
    input_->Release(0);
  };
  Launch(true);
  std::vector<content::CardPortrait*> portraits = BowPortraits(*world_);
  ASSERT_GT(portraits.size(), static_cast<std::size_t>(content::PortraitPacing::kRendersPerFrame));
  openInventory();
  std::size_t shown = 0;
  int framesDrawing = 0;
  for (int frame = 0; frame < 60 && shown < portraits.size(); ++frame) {
    Frames(1);
    std::size_t now = 0;
    for (const content::CardPortrait* portrait : portraits) {
      now += PictureShown(*portrait);
      EXPECT_NE(PictureShown(*portrait), portrait->swatch->activeSelf()) << portrait->item;
    }
    EXPECT_LE(now - shown, static_cast<std::size_t>(content::PortraitPacing::kRendersPerFrame)) << "frame " << frame;
    framesDrawing += now > shown;
    shown = now;
  }
  ASSERT_EQ(shown, portraits.size());
  EXPECT_GE(framesDrawing * content::PortraitPacing::kRendersPerFrame, static_cast<int>(portraits.size()));
  std::vector<std::vector<std::uint8_t>> firstRun;
  for (const content::CardPortrait* portrait : portraits) firstRun.push_back(PixelsOf(*world_, *portrait));

  Launch(true);
  portraits = BowPortraits(*world_);
  ASSERT_EQ(portraits.size(), firstRun.size());
  const std::size_t changed = 1;
  auto* renderer = portraits[changed]->model->GetComponentInChildren<platform::MeshRenderer>(true);
  ASSERT_NE(renderer, nullptr);
  auto recoloured = std::make_shared<platform::Material>(*renderer->sharedMaterials().at(0));
  recoloured->SetColor(platform::Color{1, 0, 1, 1});
  renderer->SetSharedMaterials({recoloured});
  openInventory();
  for (int frame = 0; frame < 10 && !PictureShown(*portraits[0]); ++frame) Frames(1);
  for (std::size_t i = 0; i < portraits.size(); ++i) {
    SCOPED_TRACE(portraits[i]->item);
    ASSERT_TRUE(PictureShown(*portraits[i])) << "in the frame of the first picture";
    if (i == changed) {
      EXPECT_FALSE(PixelsOf(*world_, *portraits[i]) == firstRun[i]) << "the old look's picture";
    } else {
      EXPECT_TRUE(PixelsOf(*world_, *portraits[i]) == firstRun[i]) << "not the first run's picture";
    }
  }
}

// Every bow's card picture shows its braced string: the picture changes when the string is
// hidden, and only along the line between the tips, not as a filled area.
TEST_F(MenuScreenshotTest, BowPicturesShowTheirStrings) {
  Tap("InventoryTab");  // the cards take the turntable's view
  auto& studio = world_->Get<platform::PortraitStudio>();
  const std::vector<content::CardPortrait*> portraits = BowPortraits(*world_);
  ASSERT_FALSE(portraits.empty());
  for (const content::CardPortrait* portrait : portraits) {
    SCOPED_TRACE(portrait->item);
    platform::GameObject& model = *portrait->model;
    platform::MeshRenderer* rod = nullptr;
    for (platform::MeshRenderer* part : model.GetComponentsInChildren<platform::MeshRenderer>(true))
      if (part->gameObject().name() == "StringRod") rod = part;
    ASSERT_NE(rod, nullptr);
    const auto strung = studio.Render(model, portrait->pose);
    rod->gameObject().SetActive(false);
    const auto unstrung = studio.Render(model, portrait->pose);
    rod->gameObject().SetActive(true);
    ASSERT_TRUE(strung && unstrung);
    int changed = 0;
    for (std::size_t p = 0; p < strung->pixels.size(); p += 4)
      changed += std::abs(int(strung->pixels[p + 3]) - int(unstrung->pixels[p + 3])) > 40;
    EXPECT_GT(changed, portrait->pose.size / 2) << "no string across the picture";
    EXPECT_LT(changed, portrait->pose.size * 6) << "more than a thin line";
  }
}

// The clash screens as the player meets them: the arena strip on its first card, on the second
// (opened by 20 wins in the first), scrolled on to the locked third, then matchmaking while it
// searches, once the opponent is revealed, and while the pot counts. Each arena card shows its
// arena's picture inside its frame; the opponent's card hides its picture until the reveal, then
// shows the picked opponent's colours.
TEST_F(MenuScreenshotTest, ClashArenaStripAndMatchMaking) {
  world_->Get<platform::KeyValueStore>().SetInt(std::string(StringsScript::DummyLevel), 5);
  world_->Get<content::GameData>().roundModeDataScriptable.SetAndSaveTotalWinsAndLosses(SceneNames::RoundModeDesert, 20,
                                                                                        3);
  world_->LoadScene(static_cast<int>(SceneNames::MainMenu));
  world_->FlushSceneLoads();
  Frames(40);
  Tap("ClashModeButton");
  const engine::Screenshot strip = Save("clash_arena_strip.png");
  EXPECT_GT(Shown(strip, "FindMatchButton", "Face"), kFaceShown);
  platform::Image* picture = world_->Find("ArenaCard_RoundModeDesert")
                                 ->transform()
                                 .Find("Picture")
                                 ->gameObject()
                                 .GetComponent<platform::Image>();
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(world_->Get<platform::SpriteLibrary>().Find(picture->sprite().name), nullptr);
  ExpectDrawnInside(
      *picture,
      ImageOf("ArenaCard_RoundModeDesert", "PictureFrame")->GetComponent<platform::RectTransform>()->screenRect());

  Tap("ArenaRightButton");
  const engine::Screenshot second = Save("clash_arena_strip_second.png");
  EXPECT_EQ(Shown(second, "ArenaCard_RoundModeSnow", "Locked"), 0);
  EXPECT_EQ(Shown(second, "ArenaCard_RoundModeDesert", "Rim"), 0) << "the first card has left the view";
  Tap("ArenaRightButton");
  const engine::Screenshot locked = Save("clash_arena_strip_locked.png");
  EXPECT_GT(Shown(locked, "ArenaCard_RoundModeIsland", "Locked"), kFaceShown);

  Tap("ArenaLeftButton");
  Tap("ArenaLeftButton");
  Tap("FindMatchButton");  // 40 frames: the card still searches
  const platform::Image* portrait = ImageOf("OpponentCard", "Portrait");
  ASSERT_NE(portrait, nullptr);
  const platform::Color hidden = portrait->color();
  const engine::Screenshot searching = Save("clash_matchmaking_searching.png");
  EXPECT_GT(Shown(searching, "OpponentCard", "Portrait"), kFaceShown);
  EXPECT_GT(Shown(searching, "PlayerCard", "Portrait"), kFaceShown);

  Frames(60);  // past the reveal, two seconds before the countdown ends
  const engine::Screenshot revealed = Save("clash_matchmaking_revealed.png");
  EXPECT_NE(portrait->color(), hidden);
  EXPECT_GT(Shown(revealed, "OpponentCard", "Portrait"), kFaceShown);
  EXPECT_FALSE(world_->Find("MatchMadeText"));

  Frames(64);  // the countdown ends: the match is made and the pot counts
  EXPECT_TRUE(world_->Find("MatchMadeText"));
  Save("clash_matchmaking_pot.png");
}

}  // namespace
}  // namespace menutest
