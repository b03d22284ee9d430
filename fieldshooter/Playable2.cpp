/*
 * Runs a round from start screen to win or defeat. When the start screen's time is up the player
 * is activated, and StartFight hands each enemy its place in the list, the index that comes back
 * through RefreshKillsProgress. Two counters then decide the end: kills there and landed arrows in
 * CountArrow, each deactivating the player at its limit. The win plays out as a coroutine, while
 * defeat switches screens at once.
 */
#include "fieldshooter/Playable2.h"

#include <algorithm>
#include <string>

#include "fieldshooter/NPCShooter.h"
#include "fieldshooter/Player.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* target = object.get()) target->SetActive(shown);
}

}  // namespace

void Playable2::Start() {
  ShowArrowsLeft();
  StartCoroutine(ShowStartScreen());
}

void Playable2::ShowArrowsLeft() {
  if (platform::Text* text = arrowsLeftText.get()) text->SetText(std::to_string(std::max(0, maxArrows - totalArrow)));
}

platform::Routine Playable2::ShowStartScreen() {
  Show(startScreen, true);
  co_await platform::WaitForSeconds{startScreenDuration};
  Show(startScreen, false);
  Show(gameplayScreen, true);
  if (Player* player = playablePlayer.get()) player->Activate();
}

void Playable2::StartFight() {
  if (platform::AudioSource* music = bgAudioSource.get()) music->Play();
  for (std::size_t i = 0; i < npcShooters.size(); ++i) {
    if (NPCShooter* shooter = npcShooters[i].get()) shooter->Activate(static_cast<int>(i), *this);
  }
}

void Playable2::RefreshKillsProgress(int index) {
  // An index without an icon slot is dropped before the count, so it is no kill.
  if (index < 0 || index >= static_cast<int>(npcKilledIcons.size())) return;
  Show(npcKilledIcons[static_cast<std::size_t>(index)], true);
  ++totalKills;
  // Equality starts the win sequence only on the kill that reaches the limit: with 4 needed, a
  // fifth returns here.
  if (totalKills != maxKills) return;
  if (Player* player = playablePlayer.get()) player->Deactivate();
  won_ = true;
  StartCoroutine(WinSequence());
}

void Playable2::CountArrow() {
  ++totalArrow;
  ShowArrowsLeft();
  // A last arrow that also brought the winning kill is no defeat, provided the kill was counted
  // before the landing.
  if (totalArrow < maxArrows || totalKills >= maxKills) return;
  if (Player* player = playablePlayer.get()) player->Deactivate();
  lost_ = true;
  Show(gameplayScreen, false);
  Show(defeatScreen, true);
}

platform::Routine Playable2::WinSequence() {
  Show(gameplayScreen, false);
  co_await platform::WaitForSeconds{fadeDuration};
  co_await Fade(0, 1);
  co_await platform::WaitForSeconds{holdBlackDuration};
  // The swap waits for the full fade and the hold, so it happens behind black.
  if (Environments.size() >= 2) {
    Show(Environments[0], false);
    Show(Environments[1], true);
  }
  for (const auto& icon : npcKilledIcons) Show(icon, false);
  Show(completeScreen, true);
  Show(startScreen, true);
  Show(gameplayScreen, true);
  co_await Fade(1, 0);
}

platform::Routine Playable2::Fade(float from, float to) {
  SetFaderAlpha(from);
  // A duration of zero skips the loop and its division. With 1 second, a quarter second into
  // Fade(1, 0) the alpha is 0.75.
  for (float elapsed = 0; elapsed < fadeDuration;) {
    co_await platform::NextFrame{};
    elapsed += world().time().deltaTime;
    SetFaderAlpha(from + (to - from) * std::clamp(elapsed / fadeDuration, 0.0f, 1.0f));
  }
  SetFaderAlpha(to);
}

void Playable2::SetFaderAlpha(float alpha) {
  if (platform::Image* fader = screenFader.get()) fader->SetColor(fader->color().WithAlpha(alpha));
}
