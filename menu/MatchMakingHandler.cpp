#include "menu/MatchMakingHandler.h"

void MatchMakingHandler::Start() {}

void MatchMakingHandler::SetSceneToLoad(SceneNames, int, int) {}

void MatchMakingHandler::SetOpponentIcon(const platform::Sprite&, const platform::Sprite&, const std::string&) {}

void MatchMakingHandler::SetProfileIcon(const platform::Sprite&) {}

void MatchMakingHandler::SetCurrentProfileImage() {}

void MatchMakingHandler::UpdateTimerUI(int) {}

void MatchMakingHandler::OnMatchmakingTimeEnd() {}

void MatchMakingHandler::MatchMakingSequence() {}

void MatchMakingHandler::OnCancleMatchMaking() {}

platform::Routine MatchMakingHandler::Countdown() { co_return; }
