#include "clash/match/SpawnHandler.h"

void SpawnHandler::Start() {}
