// The run saved within a player round: at every settled moment after a clear or an answer in the skill shop, so a
// run ended there resumes where the player stood.
#include <fmt/format.h>

#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "data/StageNames.h"
#include "progress/SkillShopWindow.h"
#include "state/PlayerData.h"
#include "state/RunSave.h"
#include "state/StoredText.h"

namespace orb {

namespace {

// What a clear or a shop answer changes on the player's side; the board and the enemies follow from the clears.
std::string RoundMark(const PlayerDataRecord& pd) {
  return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", pd.Player_Step, pd.Player_levelUpNum, JoinStored(pd.SkillShopItem, ","),
                     pd.OwnedSkillID.size(), pd.Player_Gold, pd.Player_RefreshSkillNum, pd.Player_FreeRefreshSkillNum,
                     pd.GameAddUp_GiveUpSkillNum, pd.Game_KillEnemyNum);
}

}  // namespace

// Settled: the board full and nothing on its way (no bullet, no enemy projectile, no skill clearing balls), so the
// saved board and enemies are all there is. While the shop is open game time stands, and whatever it caught in
// flight waits for it to close: its answers are saved at the first settled moment after. The tutorial's run is
// never saved.
void GameControl::SaveSettledRound() {
  PlayerDataRecord& pd = PlayerData;
  if (pd.System_IsFirstHowToPlayOpen || pd.System_Stage != stages::Game_PlayerRound1 || pd.ResumedRound()) return;
  if (!board_.IsBoardFull() || pd.SkillTrigger_IsDeletingBall || CountTag("EnemyAttack") > 0 ||
      CountTag("ElementBullet") > 0 || CountTag("ElementBulletS") > 0)
    return;
  std::string mark = RoundMark(pd);
  if (mark == savedRoundMark_) return;
  SavedField field = Setup().FieldToSave();
  field.stepsLeft = pd.Player_Step;
  const SkillShopWindow* shop = SkillShopWindow::Find(GetWorld());
  field.shopOpen = shop && shop->IsOpen();
  pd.SaveRoundInProgress(field);
  savedRoundMark_ = std::move(mark);
}

}  // namespace orb
