/*
 * Holds the table of stand-alone scenes and answers from it: all rows, one row by exact name, or
 * the names joined for a message.
 */
#include "app/NamedScenes.h"

#include <array>

#include "content/fieldshooter/FieldShooterScenes.h"

namespace app {
namespace {

// The table has static storage, so the span and row pointers handed out below stay valid for the
// whole run.
constexpr std::array kScenes{
    NamedScene{"field-shooter", "the first-person field shooter", content::field::kFieldShooterSceneIndex,
               content::field::BuildFieldShooterScene},
    NamedScene{"field-shooter-steps", "the field shooter's step-sequencer variant",
               content::field::kFieldShooterStepsSceneIndex, content::field::BuildFieldShooterStepsScene},
    NamedScene{"ragdoll-demo", "the ragdoll get-up demo", content::field::kRagdollDemoSceneIndex,
               content::field::BuildRagdollDemoScene},
};

}  // namespace

std::span<const NamedScene> NamedScenes() { return kScenes; }

// Null for an unknown or empty name, which is how Run falls through to the game.
const NamedScene* FindNamedScene(std::string_view name) {
  for (const NamedScene& scene : kScenes) {
    if (scene.name == name) return &scene;
  }
  return nullptr;
}

std::string NamedSceneList() {
  std::string list;
  for (const NamedScene& scene : kScenes) {
    if (!list.empty()) list += ", ";
    list += scene.name;
  }
  return list;
}

}  // namespace app
