/*
 * Shows the shared level panel and toggles this mode's content, raising OnEnableEvent first when
 * enabling.
 */
#include "menu/LevelButtonsData.h"

#include "menu/SceneRefs.h"

void LevelButtonsData::EnableScreen(bool enable) {
  if (enable) OnEnableEvent.Invoke();
  menu::SetShown(levelsMainPanel, true);
  menu::SetShown(correspondingContent, enable);
}
