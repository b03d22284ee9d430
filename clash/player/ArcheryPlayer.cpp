#include "clash/player/ArcheryPlayer.h"

void ArcheryPlayer::TryToShoot() { BaseArcher::TryToShoot(); }
void ArcheryPlayer::OnPointerDown() {}
void ArcheryPlayer::OnPointerUp() {}
void ArcheryPlayer::AutoAim() {}
void ArcheryPlayer::OnReadyToShoot(bool status) { readyToShoot_ = status; }
void ArcheryPlayer::ReadyForAim(bool) {}
void ArcheryPlayer::SetAiming(bool) {}
void ArcheryPlayer::LockTarget() {}
void ArcheryPlayer::GetAimingValue() {}
void ArcheryPlayer::CheckIfHit(const platform::Vec3&, const platform::Vec3&) {}
void ArcheryPlayer::Shoot() { BaseArcher::Shoot(); }
void ArcheryPlayer::ArcherDead() {}
void ArcheryPlayer::LoadCurrentWeapon(const ArcheryWeaponInfo& info) { BaseArcher::LoadCurrentWeapon(info); }
void ArcheryPlayer::TutorialStep(int) {}
void ArcheryPlayer::CompleteTutorial() {}
void ArcheryPlayer::SetRotationSpeed(std::string_view) {}
void ArcheryPlayer::SetSmoothTime(std::string_view) {}
void ArcheryPlayer::SetDeadZone(std::string_view) {}
void ArcheryPlayer::Awake() {}
void ArcheryPlayer::Update() {}
void ArcheryPlayer::RotateSpine() { BaseArcher::RotateSpine(); }
void ArcheryPlayer::Aiming() {}
