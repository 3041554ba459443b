#include "screens/TopUI.h"

#include <string>

#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "screens/LabelText.h"
#include "screens/NumberText.h"
#include "state/PlayerData.h"

namespace orb {

void TopUI::RefreshInf() {
  const PlayerDataRecord& pd = PlayerData;
  SetLabelText(UIText[0], NumberText(pd.System_Difficulty));
  if (pd.Game_Level > pd.Game_MaxLevel) {
    SetLabelText(UIText[1], NumberText(pd.Game_MaxLevel));
    SetLabelText(UIText[2], "BOSS");
    return;
  }
  SetLabelText(UIText[1], NumberText(pd.Game_Level));
  if (pd.Game_EnemyWave >= 0)
    SetLabelText(UIText[2], NumberText(pd.Game_EnemyWave) + " / " + NumberText(pd.Game_MaxEnemyWave));
}

}  // namespace orb
