// The root of a classic level layout. A level's template is a detached LevelData held by its
// LevelDataInfoScriptable: it counts the points collected in that level (the shot controller asks
// the template, not the created layout) and knows how to create the layout's objects. Instantiate
// creates the layout under a parent as an object with its own LevelData. It lives in core/
// because the level manager creates the layouts the classic mode plays in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/LevelDataScriptable.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/World.h"

class LevelData final : public platform::Component {
 public:
  // Creates the layout's objects (targets, fruit, catchers, move points) under its root.
  using LayoutBuilder = std::function<void(platform::GameObject& root)>;
  static constexpr std::string_view kMovePoints = "MovePoints";

  int levelIndex = 0;
  const LevelDataScriptable* levelDataScriptable = nullptr;
  int PointCollected = 0;
  bool isCleared = false;
  std::string templateName = "Level";
  LayoutBuilder buildLayout;

  bool CheckPoints(int value) {
    PointCollected += value;
    isCleared = PointCollected >= GetLevelStageTotalPoints();
    return isCleared;
  }
  int GetScoreCurrLevel() const { return PointCollected; }
  int GetLevelStageTotalPoints() const { return Entry(levelIndex).stagePoints; }
  platform::Vec3 GetRandomWindFactor(int level, platform::Random& random) const {
    const platform::Vec2 wind = Entry(level).GetRandomWindFactor(random);
    return {wind.x, wind.y, 0};
  }

  // A copy of this template under `parent`, with its layout built.
  LevelData& Instantiate(platform::World& world, platform::Transform& parent) const {
    platform::GameObject& root = world.CreateGameObject(templateName, &parent);
    LevelData& layout = root.AddComponent<LevelData>();
    layout.levelIndex = levelIndex;
    layout.levelDataScriptable = levelDataScriptable;
    layout.PointCollected = PointCollected;
    layout.isCleared = isCleared;
    layout.templateName = templateName;
    layout.buildLayout = buildLayout;
    if (buildLayout) buildLayout(root);
    return layout;
  }

  // The start-camera viewpoints of a created layout (the children of its "MovePoints" object).
  std::vector<platform::Ref<platform::GameObject>> MovePoints() const {
    std::vector<platform::Ref<platform::GameObject>> points;
    const platform::Transform* holder = transform().Find(kMovePoints);
    if (!holder) return points;
    for (int i = 0; i < holder->childCount(); ++i) points.emplace_back(&holder->GetChild(i).gameObject());
    return points;
  }

 private:
  const LevelDataInfoScriptable& Entry(int level) const {
    return levelDataScriptable->stageData[static_cast<std::size_t>(level)];
  }
};
