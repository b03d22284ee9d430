/*
 * Turns the authored level files into playable level entries in two stages. At load time
 * LoadClassicLevels walks the index and EntryOf reads one file per level, with the small parsers
 * checking its fields and LayoutOf gathering the results into a Layout of plain specs. Nothing is
 * placed in a world yet: the Layout is kept inside the level template's buildLayout callback,
 * which calls BuildLayout whenever it is invoked. A bad value is therefore reported while loading,
 * against the field that holds it, and not in the middle of play.
 */
#include "content/classic/Levels.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/JsonField.h"
#include "content/classic/TargetModels.h"
#include "core/LevelData.h"
#include "platform/runtime/World.h"

namespace content {

namespace {

// Every scene is built within this distance of its origin on each axis; a point beyond it is a
// typing error that would put a target out of sight and out of reach.
constexpr float kSceneExtent = 100.0f;
// A pop-up gallery's boards stand in one row across the lane.
constexpr int kMaxGallerySlots = 12;

// The length is checked before the elements are read, so a short array never gets indexed past its
// end.
platform::Vec3 Vec3Of(const JsonField& field) {
  const std::vector<JsonField> parts = field.Array();
  if (parts.size() != 3) field.Fail("an array of three numbers");
  const platform::Vec3 point{parts[0].Float(), parts[1].Float(), parts[2].Float()};
  for (int axis = 0; axis < 3; ++axis) {
    // The limit itself is allowed: 100 or -100 passes, 100.5 fails. The message spells out the
    // number, so change it together with kSceneExtent.
    if (std::abs(point[axis]) > kSceneExtent) field.Fail("a point within 100 of the scene's origin on each axis");
  }
  return point;
}

// T is deduced from both the fallback and the reader's return type, so the two must match exactly.
// Only a missing field takes the fallback; one that is present goes through the reader and its
// checks.
template <typename T>
T Optional(const JsonField& entry, std::string_view name, T fallback, T (JsonField::*read)() const) {
  return entry.Has(name) ? (entry.Field(name).*read)() : fallback;
}

// Without a "motion" field the target gets a default-constructed TargetMotion. Once the field is
// there, type, distance and period are all required.
TargetMotion MotionOf(const JsonField& entry) {
  TargetMotion motion;
  if (!entry.Has("motion")) return motion;
  const JsonField field = entry.Field("motion");
  const std::string kind = field.Field("type").String();
  if (kind == "slide") {
    motion.kind = TargetMotion::Kind::Slide;
  } else if (kind == "bob") {
    motion.kind = TargetMotion::Kind::Bob;
  } else if (kind == "swing") {
    motion.kind = TargetMotion::Kind::Swing;
  } else {
    field.Field("type").Fail("slide, bob or swing");
  }
  motion.distance = field.Field("distance").NonNegativeFloat();
  motion.period = field.Field("period").Float();
  // Zero is refused along with negative periods, so whoever uses the motion can divide by the
  // period.
  if (motion.period <= 0) field.Field("period").Fail("a positive number of seconds");
  return motion;
}

// Names are compared exactly, including case: "DragonFruit" matches and "Dragonfruit" does not.
FruitType FruitOf(const JsonField& field) {
  static constexpr std::pair<std::string_view, FruitType> kNames[] = {{"Carambole", FruitType::Carambole},
                                                                      {"Apple", FruitType::Apple},
                                                                      {"DragonFruit", FruitType::DragonFruit},
                                                                      {"Pumpkin", FruitType::Pumpkin},
                                                                      {"WaterMelon", FruitType::WaterMelon}};
  const std::string name = field.String();
  for (const auto& [text, fruit] : kNames) {
    if (text == name) return fruit;
  }
  // Fail must not return, as there is no value to give back here.
  field.Fail("a FruitType name");
}

RingTargetSpec RingOf(const JsonField& entry) {
  RingTargetSpec spec;
  const std::string material = entry.Field("material").String();
  // WOOD sets nothing and so relies on the material a new RingTargetSpec starts with. Changing
  // that default would change every ring authored as WOOD.
  if (material == "STEEL") {
    spec.material = ImpactItemType::STEEL;
  } else if (material != "WOOD") {
    entry.Field("material").Fail("WOOD or STEEL");
  }
  spec.position = Vec3Of(entry.Field("position"));
  // The spec's own initial diameter serves as the fallback, which keeps that default in one place.
  spec.diameter = Optional(entry, "diameter", spec.diameter, &JsonField::PositiveFloat);
  spec.value = entry.Field("value").NonNegativeInt();
  spec.isFinal = Optional(entry, "final", false, &JsonField::Bool);
  spec.isExtended = Optional(entry, "extended", false, &JsonField::Bool);
  spec.blink = Optional(entry, "blink", true, &JsonField::Bool);
  spec.stand = Optional(entry, "stand", true, &JsonField::Bool);
  spec.motion = MotionOf(entry);
  return spec;
}

// A layout as read from its file, built again each time the level is played.
struct Layout {
  std::vector<platform::Vec3> movePoints;
  // Used when the file gives no "lookAt": a point 14 units down the lane, just under the height of
  // the shooting position.
  platform::Vec3 lookAt{0, 1.5f, 14};
  std::vector<RingTargetSpec> rings;
  std::vector<BlockTargetSpec> blocks;
  std::vector<FruitSpec> fruit;
  std::vector<GlassPaneSpec> panes;
  std::vector<PopUpGallerySpec> galleries;
};

// Sorts the file's mixed lists into one vector per kind, keeping the authored order within each.
// "movePoints", "targets" and "breakables" must be present, while "lookAt" and "popUpGroups" may
// be left out.
Layout LayoutOf(const JsonField& root) {
  Layout layout;
  for (const JsonField& point : root.Field("movePoints").Array(1)) layout.movePoints.push_back(Vec3Of(point));
  if (root.Has("lookAt")) layout.lookAt = Vec3Of(root.Field("lookAt"));
  for (const JsonField& entry : root.Field("targets").Array(1)) {
    const std::string kind = entry.Field("kind").String();
    if (kind == "ring") {
      layout.rings.push_back(RingOf(entry));
    } else if (kind == "block") {
      layout.blocks.push_back(
          {.position = Vec3Of(entry.Field("position")), .value = entry.Field("value").NonNegativeInt()});
    } else {
      entry.Field("kind").Fail("ring or block");
    }
  }
  for (const JsonField& entry : root.Field("breakables").Array()) {
    const std::string kind = entry.Field("kind").String();
    if (kind == "glass") {
      layout.panes.push_back(
          {.position = Vec3Of(entry.Field("position")), .value = entry.Field("value").NonNegativeInt()});
      // A pane is finished here; falling through would reach the fruit check below and be rejected
      // as an unknown kind.
      continue;
    }
    if (kind != "fruit") entry.Field("kind").Fail("fruit or glass");
    FruitSpec spec{.fruit = FruitOf(entry.Field("fruit")),
                   .position = Vec3Of(entry.Field("position")),
                   .value = entry.Field("value").NonNegativeInt()};
    // The fallback is wrapped in std::string because a bare literal would not match the type
    // String returns.
    const std::string mount = Optional(entry, "mount", std::string("post"), &JsonField::String);
    if (mount == "arch") {
      spec.mount = FruitSpec::Mount::Arch;
    } else if (mount != "post") {
      entry.Field("mount").Fail("post or arch");
    }
    spec.motion = MotionOf(entry);
    layout.fruit.push_back(spec);
  }
  if (root.Has("popUpGroups")) {
    for (const JsonField& entry : root.Field("popUpGroups").Array()) {
      const int slots = entry.Field("slots").Int();
      // Both ends count: 1 and 12 boards pass, 0 and 13 fail.
      if (slots < 1 || slots > kMaxGallerySlots) {
        entry.Field("slots").Fail("from 1 to " + std::to_string(kMaxGallerySlots) + " boards");
      }
      layout.galleries.push_back({.position = Vec3Of(entry.Field("position")),
                                  .slots = slots,
                                  .spacing = Optional(entry, "spacing", 1.4f, &JsonField::PositiveFloat),
                                  .value = entry.Field("value").NonNegativeInt()});
    }
  }
  return layout;
}

// Creates everything below `root` and only reads the layout, so the same Layout can be built any
// number of times.
void BuildLayout(const Layout& layout, const ClassicTuning::PopUps& popUps, platform::GameObject& root) {
  platform::World& world = root.world();
  platform::Transform& parent = root.transform();
  platform::GameObject& points = world.CreateGameObject(std::string(LevelData::kMovePoints), &parent);
  for (std::size_t i = 0; i < layout.movePoints.size(); ++i) {
    // Points are numbered from zero in file order: MovePoint0, MovePoint1 and so on.
    platform::GameObject& point = world.CreateGameObject("MovePoint" + std::to_string(i), &points.transform());
    point.transform().SetPosition(layout.movePoints[i]);
    // Each point faces the shared lookAt. From {0, 1.6, -6} towards {0, 1.5, 14} the direction is
    // {0, -0.1, 20}: straight down the lane and slightly downwards.
    point.transform().SetRotation(platform::math::LookRotation(layout.lookAt - layout.movePoints[i]));
  }
  for (const auto& spec : layout.rings) BuildRingTarget(world, parent, spec);
  for (const auto& spec : layout.blocks) BuildBlockTarget(world, parent, spec);
  for (const auto& spec : layout.fruit) BuildFruit(world, parent, spec);
  for (const auto& spec : layout.panes) BuildGlassPane(world, parent, spec);
  for (const auto& spec : layout.galleries) BuildPopUpGallery(world, parent, spec, popUps);
}

// `index` is stored in the template as given, and `levels` is the list the entry belongs to,
// needed here only for its address.
LevelDataInfoScriptable EntryOf(const std::filesystem::path& file, const ClassicTuning::PopUps& popUps,
                                const LevelDataScriptable& levels, int index) {
  const JsonField root = JsonField::Load(file);
  LevelDataInfoScriptable entry;
  entry.stagePoints = root.Field("stagePoints").Int();
  if (entry.stagePoints <= 0) root.Field("stagePoints").Fail("a positive number of points");
  entry.scene = root.Field("scene").Enum<SceneNames>("SceneNames");
  // Enum accepts SceneNames in general, so this narrows the choice to the three environments a
  // classic level can be played in.
  if (entry.scene != SceneNames::ClassicModeDesert && entry.scene != SceneNames::ClassicModeInterior &&
      entry.scene != SceneNames::ClassicModeDockyard) {
    root.Field("scene").Fail("ClassicModeDesert, ClassicModeInterior or ClassicModeDockyard");
  }
  for (const JsonField& wind : root.Field("windFactors").Array()) entry.windFactors.push_back(wind.Vec2());
  auto levelTemplate = std::make_shared<LevelData>();
  levelTemplate->levelIndex = index;
  // Keeps a pointer to the caller's list, which must stay at the same address for as long as the
  // templates are in use.
  levelTemplate->levelDataScriptable = &levels;
  levelTemplate->templateName = root.Field("name").String();
  // The callback outlives this call, so it owns copies of both the layout and the pop-up tuning.
  // LayoutOf runs here, while the callback is being made, so layout errors surface at load time.
  // Later changes to the caller's tuning do not reach levels already loaded.
  levelTemplate->buildLayout = [layout = LayoutOf(root), popUps](platform::GameObject& at) {
    BuildLayout(layout, popUps, at);
  };
  entry.levelTemplate = std::move(levelTemplate);
  return entry;
}

}  // namespace

std::filesystem::path ClassicLevelsFolder() {
  // Goes from content/classic/Levels.cpp up to content, then down to data/levels. The path is
  // fixed when this source is compiled, so the source tree has to be present at run time, and
  // moving this source means adjusting the steps.
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "levels";
}

void LoadClassicLevels(const std::filesystem::path& folder, const ClassicTuning::PopUps& popUps,
                       LevelDataScriptable& levels) {
  const JsonField index = JsonField::Load(folder / "levels.json");
  // Clearing first lets a reload replace the list instead of appending to it. The index file is
  // loaded before this, so failing to load it leaves `levels` as it was.
  levels.stageData.clear();
  levels.tutorialLevel = EntryOf(folder / index.Field("tutorialLevel").String(), popUps, levels, 0);
  const std::vector<JsonField> files = index.Field("stageData").Array(3);
  for (std::size_t i = 0; i < files.size(); ++i) {
    // A level's index is its place in the index file, starting at zero. The tutorial also carries
    // 0, so the index alone does not tell it from the first level.
    levels.stageData.push_back(EntryOf(folder / files[i].String(), popUps, levels, static_cast<int>(i)));
  }
}

}  // namespace content
