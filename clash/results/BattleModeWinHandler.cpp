#include "clash/results/BattleModeWinHandler.h"

void BattleModeWinHandler::Start() {}

void BattleModeWinHandler::OnEnable() {}

void BattleModeWinHandler::OnDisable() {}

void BattleModeWinHandler::GameResults(RoundModePlayerType) {}

platform::Routine BattleModeWinHandler::ShowResultScreen(RoundModePlayerType) { co_return; }

void BattleModeWinHandler::Get2XMoney() {}

void BattleModeWinHandler::Reward2XMoney() {}

void BattleModeWinHandler::RequestRematch() {}

void BattleModeWinHandler::Rematch() {}

void BattleModeWinHandler::Continue() {}

void BattleModeWinHandler::Home() {}

void BattleModeWinHandler::OnClickHomeButton() {}

void BattleModeWinHandler::UpdateCurrency() {}

void BattleModeWinHandler::UpdateTopBarProfile(const std::string&, const platform::Sprite&) {}
