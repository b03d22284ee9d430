#include "clash/results/LookAt.h"

void LookAt::Update() {}
