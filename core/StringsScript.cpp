/*
 * Hands out references into the current GameRunState, so assigning through one changes the shared
 * run value. Each call looks the state up again, so fetch rather than keep them.
 */
#include "core/StringsScript.h"

#include "core/GameRunState.h"

ClassicModeState& StringsScript::classicModeState() { return GameRunState::Current().classicModeState; }
SceneNames& StringsScript::activeEnvironment() { return GameRunState::Current().activeEnvironment; }
ShuffleData& StringsScript::selectedProfileData() { return GameRunState::Current().selectedProfileData; }
bool& StringsScript::onButtonClickNext() { return GameRunState::Current().onButtonClickNext; }
bool& StringsScript::onButtonClickHomeRoundMode() { return GameRunState::Current().onButtonClickHomeRoundMode; }
