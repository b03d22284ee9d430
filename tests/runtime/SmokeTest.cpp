/*
 * Runs a world holding one small component for two frames and checks its per-frame callback ran
 * twice.
 */
#include <gtest/gtest.h>
#include "platform/runtime/World.h"
#include "platform/object/Component.h"
using namespace platform;
struct Counter : Component { int updates = 0; void Update() override { ++updates; } };
TEST(Smoke, Updates) { World w; auto& o = w.CreateGameObject("a"); auto& c = o.AddComponent<Counter>(); w.RunFrame(0.02f); w.RunFrame(0.02f); EXPECT_EQ(c.updates, 2); }
