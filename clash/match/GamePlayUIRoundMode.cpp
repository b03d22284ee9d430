#include "clash/match/GamePlayUIRoundMode.h"

int GamePlayUIRoundMode::GetTotalWins() const { return 0; }
void GamePlayUIRoundMode::ShowImpactIcons(BodyPartType) {}
void GamePlayUIRoundMode::Start() {}
