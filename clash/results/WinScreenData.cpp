#include "clash/results/WinScreenData.h"

void WinScreenData::SetUpWinData(const std::string&) {}

void WinScreenData::SetUpLooseData(const std::string&) {}

void WinScreenData::SetUpPlayerData(const platform::Sprite&, const platform::Sprite&) {}
