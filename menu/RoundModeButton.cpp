#include "menu/RoundModeButton.h"

void RoundModeButton::ConfigureModeBtn(int, int, int, int, const std::string&, bool) {}

void RoundModeButton::Unlock() {}
