#include "clash/match/VsModeManager.h"

VsModeManager* VsModeManager::Instance(platform::World&) { return nullptr; }
void VsModeManager::StartGame() {}
void VsModeManager::SwitchArchersTurn() {}
void VsModeManager::GameOver(bool) {}
void VsModeManager::OnClickPauseGame() {}
void VsModeManager::OnClickHomeButton() {}
void VsModeManager::OnClickResumeButton() {}
void VsModeManager::Awake() {}
void VsModeManager::Start() {}
void VsModeManager::OnDestroy() {}
