/*
 * Turns the device's safe rectangle into panel anchors once on Awake, and on each frame while
 * TestReadjust is set.
 */
#include "menu/SafeAreaScript.h"

#include "platform/device/Screen.h"
#include "platform/runtime/World.h"

void SafeAreaScript::Awake() {
  rectTransform = GetComponent<platform::RectTransform>();
  if (rectTransform) Fit();
}

void SafeAreaScript::Update() {
  if (TestReadjust && rectTransform) Fit();
}

void SafeAreaScript::Fit() {
  const platform::Screen* screen = world().TryGet<platform::Screen>();
  // Both sizes are divisors below; without a usable screen the anchors stay as they are.
  if (!screen || screen->width() <= 0 || screen->height() <= 0) return;
  const float width = static_cast<float>(screen->width());
  const float height = static_cast<float>(screen->height());
  safeArea = screen->safeArea();
  // On a 1000 by 2000 screen, a safe rectangle with y 100 and height 1800 gives vertical anchors
  // 0.05 and 0.95.
  minAnchor = {safeArea.x / width, safeArea.y / height};
  maxAnchor = {(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height};
  rectTransform->SetAnchors(minAnchor, maxAnchor);
}
