/*
 * Runs the splash as two chained coroutines while Update mirrors the progress bar as text. The
 * first coroutine applies settings, resets the run's menu requests and waits out the delay; the
 * second waits for the ads facade, starts it and leaves the scene through GameplayManager. The
 * isLoading flag links the two sides: no percentage is written until it is set.
 */
#include "core/GameStarter.h"

#include <cmath>
#include <string>

#include "core/GameplayManager.h"
#include "core/StoredAudioSwitches.h"
#include "core/StringsScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/CustomAdsScript.h"

using KestrowMediation::CustomAdsScript;

namespace {

// The frame rate the game asks the device for.
constexpr int kTargetFrameRate = 300;

}  // namespace

void GameStarter::Start() { StartCoroutine(SplashSequence()); }

void GameStarter::Update() {
  if (!isLoading) return;
  const platform::Image* bar = progressBar.get();
  platform::Text* text = progressPercentage.get();
  if (!bar || !text) return;
  // Rounds down, so a fill of 0.429 shows 42% and 100% appears only once the bar is full.
  const int percent = static_cast<int>(std::floor(bar->fillAmount() * 100));
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  text->SetText("Loading... " + std::to_string(percent) + "%");
}

platform::Routine GameStarter::SplashSequence() {
  ApplyAudioSettings();
  world().time().targetFrameRate = kTargetFrameRate;
  if (platform::Text* text = versionText.get()) {
    const auto* device = world().TryGet<platform::DeviceInfo>();
    text->SetText("V " + (device ? device->applicationVersion() : std::string()));
  }
  // These flags live for the whole run, so both are cleared before any menu can read them.
  StringsScript::onButtonClickNext() = false;
  StringsScript::onButtonClickHomeRoundMode() = false;
  isLoading = true;
  co_await platform::WaitForSeconds{startLoadingDelay};
  StartCoroutine(StartServices());
}

void GameStarter::ApplyAudioSettings() {
  const platform::Ref<platform::AudioSource> music[] = {bgMusic};
  const platform::Ref<platform::AudioSource> sounds[] = {sfxAudioSource};
  ApplyStoredAudioSwitches(world(), music, sounds);
}

// No time-out: the services facade is part of the start-up scene, and the game cannot go on
// without the package's start-up.
platform::Routine GameStarter::StartServices() {
  // The instance may not exist yet when the delay ends, and the calls below dereference it.
  co_await platform::WaitUntil{[] { return static_cast<bool>(CustomAdsScript::Instance()); }};
  CustomAdsScript::Instance()->StartMediationPlugin();
  const CustomAdsScript::Predicate initialized = CustomAdsScript::Instance()->IsPluginInitialized();
  // The predicate is a local of this coroutine, whose frame outlives each suspension, so capturing
  // it by reference stays valid.
  co_await platform::WaitUntil{[&initialized] { return initialized(); }};
  CustomAdsScript::GameStartEvent();
  GameplayManager::StartGame();
}
