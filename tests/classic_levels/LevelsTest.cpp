// The shipped classic levels on the real engine: every file loads, every level builds in its
// environment scene through the level manager, every ray from the shooting position ends on a
// target, a breakable or a miss catcher within the bow's range, and the level manager counts the
// points on the template, picks random replays and reads the wind.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "classic/Breakables.h"
#include "classic/ComponentInterface.h"
#include "classic/EnvironmentSound.h"
#include "classic/IMissObject.h"
#include "classic/PopUpManager.h"
#include "classic/PopUpObject.h"
#include "classic/Target.h"
#include "classic/TargetExtended.h"
#include "classic/TargetStatic.h"
#include "content/classic/ClassicControllerScene.h"
#include "content/classic/Environments.h"
#include "content/classic/Levels.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "tests/classic_levels/LevelWorld.h"

namespace classiclevels {
namespace {

constexpr float kShootRange = 50;

class Levels : public testing::Test {
 protected:
  Levels() {
    content::LoadClassicLevels(content::ClassicLevelsFolder(),
                               content::LoadClassicTuning(content::DataFolder() / "classic.json").popUps, levels);
    auto& registry = w.world.sceneRegistry();
    registry.Register(static_cast<int>(SceneNames::ClassicModeController), "ClassicModeController",
                      [](platform::World&, platform::Scene&) {});
    registry.Register(static_cast<int>(SceneNames::ClassicModeDesert), "ClassicModeDesert",
                      content::BuildClassicModeDesert);
    registry.Register(static_cast<int>(SceneNames::ClassicModeInterior), "ClassicModeInterior",
                      content::BuildClassicModeInterior);
    registry.Register(static_cast<int>(SceneNames::ClassicModeDockyard), "ClassicModeDockyard",
                      content::BuildClassicModeDockyard);
    platform::GameObject& keeper = w.world.CreateGameObject("LevelManager");
    w.world.DontDestroyOnLoad(keeper);
    manager = &keeper.AddComponent<LevelManager>();
    manager->levelDataScriptable = &levels;
  }
  platform::KeyValueStore& store() { return w.world.Get<platform::KeyValueStore>(); }

  // Plays list entry `level` (or the tutorial) as the menu would: its environment scene, whose
  // start-up creates the layout.
  LevelData& Play(int level, bool tutorial = false) {
    store().SetInt("Level", level);
    w.Frame();
    manager->Init();
    manager->isTutorial = tutorial;
    const SceneNames scene = tutorial ? manager->GetTutorialScene() : levels.GetLevelScene(level);
    w.world.LoadScene(static_cast<int>(scene));
    w.RunSeconds(0.1f);
    EXPECT_TRUE(manager->currentLayout);
    return *manager->currentLayout;
  }

  // The role of what a ray from the shooting position meets first; empty when it meets nothing.
  std::string RoleAlong(const platform::Vec3& direction) {
    platform::RaycastHit hit;
    if (!w.physics().Raycast(content::kShootingPosition, direction, hit, kShootRange)) return {};
    const platform::GameObject& object = hit.collider->gameObject();
    if (GetComponentInterface<IHittable>(object)) return "target";
    if (GetComponentInterface<IBreakable>(object)) return "breakable";
    if (GetComponentInterface<IMissObject>(object)) return "catcher";
    return "no role: " + object.name();
  }

  LevelWorld w;
  LevelDataScriptable levels;
  LevelManager* manager = nullptr;
};

TEST_F(Levels, TheListHoldsThirtyLevelsOfEveryEnvironmentAfterATutorial) {
  ASSERT_EQ(levels.GetTotalLevelCounts(), 30);
  std::set<SceneNames> scenes;
  for (const auto& entry : levels.stageData) {
    scenes.insert(entry.scene);
    ASSERT_TRUE(entry.levelTemplate);
  }
  EXPECT_EQ(scenes.size(), 3u);
  EXPECT_EQ(levels.tutorialLevel.stagePoints, 3) << "the first hit worth 3 ends the tutorial";
  for (int i = 1; i < 30; ++i) {
    EXPECT_GE(levels.stageData[i].stagePoints, levels.stageData[i - 1].stagePoints) << "difficulty rises at " << i;
  }
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(levels.stageData[i].HasWindFactor()) << "no wind while learning";
  EXPECT_TRUE(levels.stageData[29].HasWindFactor() || levels.stageData[28].HasWindFactor());
}

// Every level, built in its scene: move points, roles on every reachable surface, catchers
// behind every target. Also gathers what the whole list holds.
TEST_F(Levels, EveryLevelBuildsAndEveryShotEndsOnSomethingWithARole) {
  std::set<ImpactItemType> materials;
  std::set<FruitType> fruits;
  int galleries = 0, moving = 0, finals = 0, extended = 0;
  for (int level = -1; level < levels.GetTotalLevelCounts(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    w.log.Clear();
    LevelData& layout = Play(std::max(level, 0), level < 0);
    if (level >= 0) {
      EXPECT_TRUE(w.log.Has("Curr Level is: " + std::to_string(level)));
    }
    EXPECT_GE(layout.MovePoints().size(), 1u);
    const platform::GameObject& root = layout.gameObject();
    for (Target* target : root.GetComponentsInChildren<Target>()) {
      materials.insert(target->itemType);
      moving += target->canStopAndPlay;
      finals += target->isFinalTarget;
      extended += dynamic_cast<TargetExtended*>(target) != nullptr;
    }
    if (!root.GetComponentsInChildren<TargetStatic>().empty()) materials.insert(ImpactItemType::CONCRETE);
    for (Breakables* breakable : root.GetComponentsInChildren<Breakables>()) {
      materials.insert(breakable->itemType);
      if (breakable->itemType == ImpactItemType::FRUIT) fruits.insert(breakable->fruitTypeIs);
    }
    galleries += !root.GetComponentsInChildren<PopUpManager>().empty();

    for (int pitch = -88; pitch <= 88; pitch += 8) {
      for (int yaw = -180; yaw < 180; yaw += 8) {
        const platform::Vec3 direction =
            platform::math::Euler(static_cast<float>(pitch), static_cast<float>(yaw), 0) * platform::math::Forward();
        const std::string role = RoleAlong(direction);
        ASSERT_TRUE(role == "target" || role == "breakable" || role == "catcher")
            << "yaw " << yaw << " pitch " << pitch << ": " << (role.empty() ? "nothing within range" : role);
      }
    }
    // Behind each target a shot through it would still end on a catcher.
    for (Target* target : root.GetComponentsInChildren<Target>()) {
      std::array<platform::RaycastHit, 16> hits;
      const platform::Vec3 aim = target->transform().position() - content::kShootingPosition;
      const int count = w.physics().RaycastAll(content::kShootingPosition, aim, hits, kShootRange);
      bool caught = false;
      for (int i = 0; i < count; ++i)
        caught |= GetComponentInterface<IMissObject>(hits[i].collider->gameObject()) != nullptr;
      EXPECT_TRUE(caught) << target->gameObject().name();
    }
  }
  EXPECT_EQ(materials.size(), 5u) << "wood, steel, concrete, glass and fruit";
  EXPECT_EQ(fruits.size(), 5u);
  EXPECT_GE(galleries, 4);
  EXPECT_GT(moving, 0);
  EXPECT_GT(finals, 0);
  EXPECT_GT(extended, 0);
}

// The opening view: the gameplay camera at the shooting position looking along +Z, on a portrait
// 9:16 screen, its upper and lower edges covered by the head-up display and the banner.
constexpr float kViewHalfWidthDegrees = 18.0f;  // atan(tan(60 / 2) * 9 / 16)
constexpr float kViewHalfHeightDegrees = 15.0f;

// What a ray from the shooting position towards `subject` meets first, breakables on the way
// left aside as the release passes through them: `subject` itself when it is in sight.
const platform::Collider* FirstMet(platform::Physics& physics, const platform::Collider& subject) {
  const platform::Vec3 aim = subject.bounds().center - content::kShootingPosition;
  std::vector<platform::Collider*> passed;
  platform::RaycastHit hit;
  const platform::Collider* met = nullptr;
  while (physics.Raycast(content::kShootingPosition, aim, hit, kShootRange)) {
    met = hit.collider.get();
    if (met == &subject || !GetComponentInterface<IBreakable>(hit.collider->gameObject())) break;
    hit.collider->SetEnabled(false);
    passed.push_back(hit.collider.get());
  }
  for (platform::Collider* collider : passed) collider->SetEnabled(true);
  return met;
}

// A pop-up slot counts only while it is up; the rest of the time its cover hides it on purpose.
bool ShowingItself(const platform::GameObject& object) {
  const platform::Transform* slot = object.transform().parent();
  if (!slot || !slot->gameObject().GetComponent<PopUpObject>()) return true;
  return object.transform().position().y > 1.7f;
}

// What a player looks for before turning: every target and fruit, wherever its motion takes it,
// lies whole inside the opening view and is not hidden behind scenery or another target. A
// moving one may pass behind a post now and then, but is in sight most of the time.
TEST_F(Levels, EveryTargetAndFruitStaysInTheOpeningViewAndInSightThroughoutItsMotion) {
  for (int level = -1; level < levels.GetTotalLevelCounts(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    const platform::GameObject& root = Play(std::max(level, 0), level < 0).gameObject();
    constexpr int kSamples = 60;
    std::set<std::pair<const platform::Collider*, std::string>> reported;  // one failure per object and fault
    std::map<const platform::Collider*, int> hiddenSamples;
    for (int sample = 0; sample < kSamples; ++sample) {
      w.RunSeconds(0.1f);
      for (platform::Collider* collider : root.GetComponentsInChildren<platform::Collider>()) {
        const platform::GameObject& object = collider->gameObject();
        const bool scores = GetComponentInterface<IHittable>(object) || GetComponentInterface<IBreakable>(object);
        if (!scores || !collider->enabled() || !ShowingItself(object)) continue;
        const platform::Bounds bounds = collider->bounds();
        const platform::Vec3 to = bounds.center - content::kShootingPosition;
        const float distance = glm::length(to);
        const float radius =
            std::atan(std::max(bounds.extents.x, bounds.extents.y) / distance) * platform::math::kRad2Deg;
        const float yaw = std::atan2(to.x, to.z) * platform::math::kRad2Deg;
        const float pitch = std::asin(to.y / distance) * platform::math::kRad2Deg;
        const std::string where = object.name() + " at x " + std::to_string(bounds.center.x) + " z " +
                                  std::to_string(bounds.center.z) + ", " + std::to_string(sample * 0.1f) + " s";
        const auto fault = [&](bool failed, const std::string& what) {
          if (failed && reported.insert({collider, what}).second) ADD_FAILURE() << where << ": " << what;
        };
        fault(std::abs(yaw) + radius > kViewHalfWidthDegrees, "leaves the view sideways");
        fault(std::abs(pitch) + radius > kViewHalfHeightDegrees, "leaves the view upwards or downwards");
        const platform::Collider* met = FirstMet(w.physics(), *collider);
        if (met == collider) continue;
        const Target* target = object.GetComponent<Target>();
        const Breakables* breakable = object.GetComponent<Breakables>();
        const bool moves = (target && target->canStopAndPlay) || (breakable && breakable->canStop);
        const int hidden = ++hiddenSamples[collider];
        fault(!moves || hidden > kSamples / 4,
              "hidden behind " + (met ? met->gameObject().name() : std::string("nothing")));
      }
    }
  }
}

// The head-up display's bands of the opening view, as heights from the view's centre line in
// halves of its height: the score panel across the top fifth, the draw-power bar and the banner
// across the bottom tenth.
constexpr float kHudTopFrom = 0.6f;
constexpr float kHudBottomFrom = -0.8f;

// Where a drawn mesh lands in the opening view, in halves of the view (-1..1 across and up), or
// nothing when it lies wholly behind the eye. Its box's edges are clipped at the near plane.
std::optional<platform::Rect> ViewRect(const platform::MeshRenderer& renderer) {
  constexpr float kNear = 0.3f;
  const float tanUp = std::tan(30.0f * platform::math::kDeg2Rad);
  const float tanAcross = tanUp * 9.0f / 16.0f;
  const platform::Mesh& mesh = *renderer.mesh();
  const platform::Mat4 model = renderer.transform().localToWorldMatrix();
  std::array<platform::Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const platform::Vec3 local{i & 1 ? mesh.boundsMax.x : mesh.boundsMin.x, i & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                               i & 4 ? mesh.boundsMax.z : mesh.boundsMin.z};
    corners[i] = platform::Vec3(model * platform::Vec4(local, 1)) - content::kShootingPosition;
  }
  std::vector<platform::Vec3> seen;
  for (int i = 0; i < 8; ++i) {
    if (corners[i].z >= kNear) seen.push_back(corners[i]);
    for (int bit : {1, 2, 4}) {
      const int j = i | bit;
      if (j == i) continue;
      const platform::Vec3 &a = corners[i], &b = corners[j];
      if ((a.z < kNear) != (b.z < kNear)) seen.push_back(glm::mix(a, b, (kNear - a.z) / (b.z - a.z)));
    }
  }
  if (seen.empty()) return std::nullopt;
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  for (const platform::Vec3& p : seen) {
    left = std::min(left, p.x / (p.z * tanAcross));
    right = std::max(right, p.x / (p.z * tanAcross));
    bottom = std::min(bottom, p.y / (p.z * tanUp));
    top = std::max(top, p.y / (p.z * tanUp));
  }
  return platform::Rect{left, bottom, right - left, top - bottom};
}

// No prop of a level's scenery or layout reaches into the head-up display's bands, where it would
// cross the score panel or the power bar. Backdrops that span the whole view (walls, floor,
// ceiling, water) may lie behind the bands.
TEST_F(Levels, NoPropOfTheOpeningViewCrossesTheHeadUpDisplay) {
  for (int level = -1; level < levels.GetTotalLevelCounts(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    Play(std::max(level, 0), level < 0);
    std::set<std::string> reported;
    const auto renderers = w.world.FindObjectsOfType<platform::MeshRenderer>();
    ASSERT_GT(renderers.size(), 20u) << "the scenery is drawn";
    for (const platform::MeshRenderer* renderer : renderers) {
      if (!renderer->enabled() || !renderer->mesh()) continue;
      const std::optional<platform::Rect> rect = ViewRect(*renderer);
      if (!rect) continue;
      const bool inView = rect->xMin() < 1 && rect->xMax() > -1 && rect->yMin() < 1 && rect->yMax() > -1;
      const bool backdrop = rect->xMin() <= -1 && rect->xMax() >= 1;
      if (!inView || backdrop) continue;
      const std::string& name = renderer->gameObject().name();
      if (rect->yMax() > kHudTopFrom && reported.insert(name + " top").second)
        ADD_FAILURE() << name << " reaches " << rect->yMax() << " into the top band";
      if (rect->yMin() < kHudBottomFrom && reported.insert(name + " bottom").second)
        ADD_FAILURE() << name << " reaches " << rect->yMin() << " into the bottom band";
    }
  }
}

// How far inside the view's sides a pop-up gallery keeps, in halves of the view's width.
constexpr float kGallerySideMargin = 0.1f;

// Whether `object` is part of a pop-up gallery: its booth, a slot or a board's rings.
bool InGallery(const platform::GameObject& object) {
  for (const platform::Transform* at = &object.transform(); at; at = at->parent()) {
    if (at->gameObject().name().find("Gallery") != std::string::npos) return true;
  }
  return false;
}

// A pop-up gallery is framed whole: its booth and every slot's board at its full height lie
// inside the opening view, clear of its sides and of the head-up display's bands. The boards are
// watched through the first rise, in which all of them stand up together.
TEST_F(Levels, EveryPopUpGalleryWithItsRaisedBoardsLiesInsideTheOpeningView) {
  int galleries = 0;
  for (int level = 0; level < levels.GetTotalLevelCounts(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    const platform::GameObject& root = Play(level).gameObject();
    const std::vector<PopUpObject*> slots = root.GetComponentsInChildren<PopUpObject>();
    if (slots.empty()) continue;
    ++galleries;
    std::optional<platform::Rect> frame;
    std::set<const PopUpObject*> risen;
    for (int f = 0; f < static_cast<int>(1.0f / LevelWorld::kFrame); ++f) {
      w.Frame();
      for (const platform::MeshRenderer* renderer : root.GetComponentsInChildren<platform::MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh() || !InGallery(renderer->gameObject())) continue;
        const std::optional<platform::Rect> rect = ViewRect(*renderer);
        ASSERT_TRUE(rect) << renderer->gameObject().name() << " lies behind the eye";
        if (!frame) frame = rect;
        const float left = std::min(frame->xMin(), rect->xMin()), bottom = std::min(frame->yMin(), rect->yMin());
        frame = platform::Rect{left, bottom, std::max(frame->xMax(), rect->xMax()) - left,
                               std::max(frame->yMax(), rect->yMax()) - bottom};
      }
      for (const PopUpObject* slot : slots) {
        const Breakables* board = slot->gameObject().GetComponentInChildren<Breakables>();
        if (board && ShowingItself(board->gameObject())) risen.insert(slot);
      }
    }
    EXPECT_EQ(risen.size(), slots.size()) << "every board stood up while watched";
    ASSERT_TRUE(frame);
    EXPECT_GE(frame->xMin(), -1 + kGallerySideMargin) << "runs off the left side";
    EXPECT_LE(frame->xMax(), 1 - kGallerySideMargin) << "runs off the right side";
    EXPECT_LE(frame->yMax(), kHudTopFrom) << "reaches into the top band";
    EXPECT_GE(frame->yMin(), kHudBottomFrom) << "reaches into the bottom band";
  }
  EXPECT_GE(galleries, 7);
}

TEST_F(Levels, PointsAreCountedOnTheTemplateAndResetWhenTheLevelIsActivated) {
  Play(3);
  EXPECT_TRUE(w.log.Has("Curr Level is: 3"));
  const int stage = manager->GetLevelTotalPoints();
  EXPECT_EQ(stage, levels.stageData[3].stagePoints);
  EXPECT_FALSE(manager->IsLevelPassed(stage - 5));
  EXPECT_EQ(manager->GetCurrLevelScore(), stage - 5);
  EXPECT_EQ(levels.stageData[3].levelTemplate->PointCollected, stage - 5) << "the template counts, not the layout";
  EXPECT_EQ(manager->currentLayout->PointCollected, 0);
  EXPECT_TRUE(manager->IsLevelPassed(5));
  EXPECT_TRUE(manager->isLevelCleared);
  Play(3);
  EXPECT_EQ(manager->GetCurrLevelScore(), 0) << "a new play starts from nothing";
}

TEST_F(Levels, AfterTheListIsWonARandomLevelFromTheThirdOnIsPlayedUnderTheDisplayedCounter) {
  store().SetInt("Level", 30);
  store().SetInt("DummyLevel", 34);
  w.Frame();
  manager->Init();
  manager->isCurrentLevel = true;
  const int first = manager->GetCurrLevel();
  EXPECT_GE(first, 2) << "with no \"RandomLevel\" stored the last pick counts as 1";
  EXPECT_LT(first, 30);
  EXPECT_EQ(store().GetInt("RandomLevel", 1), first);
  EXPECT_EQ(manager->SelectedLevelIndex(), 34);
  EXPECT_NE(manager->GetCurrLevel(), first);
}

TEST_F(Levels, WindComesFromTheLevelsTableOrIsNone) {
  Play(0);
  EXPECT_FALSE(manager->GetWindFactorByCurrLevel());
  EXPECT_EQ(manager->GetWindFactorByLevel(), platform::Vec3(0, 0, 0));
  Play(12);
  ASSERT_TRUE(manager->GetWindFactorByCurrLevel());
  const platform::Vec3 wind = manager->GetWindFactorByLevel();
  EXPECT_EQ(wind.z, 0);
  bool listed = false;
  for (const platform::Vec2& entry : levels.stageData[12].windFactors)
    listed |= entry == platform::Vec2(wind.x, wind.y);
  EXPECT_TRUE(listed);
}

TEST_F(Levels, TheEnvironmentsAmbienceIsTheOneMutedAtTheEndOfALevel) {
  Play(2);
  auto* ambience = w.world.FindObjectOfType<EnvironmentSound>();
  ASSERT_NE(ambience, nullptr);
  EXPECT_FALSE(ambience->_audioSource->mute());
  EnvironmentSound::MuteAudioSource();
  EXPECT_TRUE(ambience->_audioSource->mute());
}

}  // namespace
}  // namespace classiclevels
