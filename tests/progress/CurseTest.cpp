// Curses at the highest chaos level: the choice before the first level, the offers, the effect each curse switches
// on where the battle reads it, the effect restored on resume, and completing a curse by winning under it.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/EventSound.h"
#include "kit/MusicControl.h"
#include "kit/ObjectPool.h"
#include "combat/Enemy.h"
#include "data/JsonData.h"
#include "platform/AssetReader.h"
#include "platform/Label.h"
#include "platform/SpriteRenderer.h"
#include "progress/CurseWindow.h"
#include "kit/WindowRegistry.h"
#include "support/BattleScene.h"

namespace orb::test {
namespace {

using Strings = std::vector<std::string>;

class CurseTest : public ::testing::Test {
 protected:
  // A fresh run at chaos 15 stopped at its curse choice.
  CurseTest() : battle({1080, 1920}, 15) {}
  // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against a window that
  // did not open.
  void SetUp() override { ASSERT_TRUE(RunUntilCurseChoice()); }

  bool RunUntilCurseChoice() {
    for (int i = 0; i < 300 && !Window().IsOpen(); ++i) battle.t.Frames(1);
    return Window().IsOpen();
  }
  CurseWindow& Window() { return *battle.t.world().Find("CurseCanvas")->FindChild(CurseWindow::kName)->Get<CurseWindow>(); }
  // The catalogue's curse that switches this effect on.
  static std::string CurseOfEffect(int effect) {
    for (const SkillDataContent& s : JsonData::SkillData.Item)
      if (s.SystemType == "Curse" && s.SkillType[1] == std::to_string(effect)) return s.SID;
    return "";
  }
  void Choose(const std::string& sid) {
    Window().TheCurse[0] = sid;
    Window().SelectTheCurse(0);
  }
  BattleScene battle;
};

TEST_F(CurseTest, TheChoicePausesTheFirstLevelAndTheCurseBecomesAnOwnedSkill) {
  EXPECT_EQ(battle.t.engine.GetTime().timeScale, 0);
  EXPECT_TRUE(PlayerData.System_IsWindowOpen);
  EXPECT_EQ(WindowRegistry::Of(battle.t.world()).OpenWindowNames(), Strings{"CurseWindow"});
  EXPECT_FALSE(WindowRegistry::Of(battle.t.world()).Back()) << "Esc cannot skip the choice";
  const std::set<std::string> offers(Window().TheCurse.begin(), Window().TheCurse.end());
  EXPECT_EQ(offers.size(), 3u);
  EXPECT_EQ(Window().AllCurseID.size(), 16u);
  const std::string chosen = Window().TheCurse[1];
  Window().SelectTheCurse(1);
  EXPECT_EQ(battle.mc().Channel(5).LastStarted(), "SE_Button");
  EXPECT_EQ(battle.mc().Channel(sounds::kCurseChosen.channel).LastStarted(), sounds::kCurseChosen.clip);
  EXPECT_EQ(PlayerData.Game_SelectCurseID, chosen);
  EXPECT_EQ(PlayerData.OwnedSkillID.back(), chosen);
  EXPECT_EQ(battle.t.engine.GetTime().timeScale, 1);
  EXPECT_FALSE(PlayerData.System_IsWindowOpen);
  EXPECT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
}

TEST_F(CurseTest, EveryCurseEffectIsSwitchedOnByItsCurseRecord) {
  for (int effect = 0; effect < 11; ++effect) {
    const std::string sid = CurseOfEffect(effect);
    ASSERT_FALSE(sid.empty()) << "no curse of effect " << effect;
    // Flags and owned skills are cleared for each effect; a flag left from the previous round
    // would break the check that exactly one is on.
    PlayerData.Game_CurseBuff.fill(false);
    PlayerData.OwnedSkillID.clear();
    // Choosing closes the window, so it is opened again for each effect.
    Window().OpenWindow();
    Choose(sid);
    for (int other = 0; other < 11; ++other) EXPECT_EQ(PlayerData.Game_CurseBuff[other], other == effect) << sid;
  }
}

TEST_F(CurseTest, OffersHoldAnUncompletedCurseWhileAnyIsLeft) {
  Strings allButOne = Window().AllCurseID;
  const std::string last = allButOne.back();
  allButOne.pop_back();
  PlayerData.PlayerSystem_FinishCurseID = allButOne;
  // The offers are drawn anew at each opening, so one draw could include the remaining curse by
  // luck; twelve in a row make that unlikely.
  for (int draw = 0; draw < 12; ++draw) {
    Window().OpenWindow();
    EXPECT_NE(std::find(Window().TheCurse.begin(), Window().TheCurse.end(), last), Window().TheCurse.end());
  }
  // With no uncompleted curse left, the window must still fill its three places, with different
  // completed ones.
  PlayerData.PlayerSystem_FinishCurseID = Window().AllCurseID;
  Window().OpenWindow();
  EXPECT_EQ(std::set<std::string>(Window().TheCurse.begin(), Window().TheCurse.end()).size(), 3u);
  EXPECT_EQ(CurseWindow::FinishMark(last), "<color=#076607>已\n完\n成</color>");
  EXPECT_EQ(CurseWindow::OfferText("C001"), "【" + JsonData::GetSkillData("C001").Name + "】\n" +
                                                JsonData::GetSkillData("C001").Introduction);
}

TEST_F(CurseTest, TheEffectHoldsWhereTheBattleReadsIt) {
  Choose(CurseOfEffect(9));
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  Enemy& bat = *battle.t.world().FindAllWithTag("Enemy")[0]->Get<Enemy>();
  bat.SetHPNum(7);
  EXPECT_EQ(bat.numObj[2]->Get<SpriteRenderer>()->sprite, bat.numSprite[10]) << "health numbers are masked";

  PlayerData.Game_CurseBuff[curses::kNoElementChainHurts] = true;
  PlayerData.Game_IsDebuff2On = true;
  PlayerData.Game_Debuff2Value = 2;
  battle.SetBoard("44400000"
                  "11111111"
                  "22222222"
                  "33333333"
                  "01230123");
  const float hp = PlayerData.Player_HP;
  battle.TapCell(0);
  battle.TapCell(0);
  EXPECT_FLOAT_EQ(hp - PlayerData.Player_HP, 3) << "one health per no-element ball of the chain";

  PlayerData.Game_CurseBuff[curses::kDyingBatAttacks] = true;
  int attacks = 0;
  for (int i = 0; i < 40; ++i) {
    const std::size_t before = battle.t.world().FindAllWithTag("EnemyAttack").size();
    battle.PlaceEnemy("Enemy0", 20).BeKill();
    attacks += battle.t.world().FindAllWithTag("EnemyAttack").size() > before ? 1 : 0;
  }
  EXPECT_GT(attacks, 8) << "about half the dying bats attack";
  EXPECT_LT(attacks, 32);
}

TEST_F(CurseTest, TheHealthCursesCostTheChaosRunsHealth) {
  // Curses come only at the top chaos level, whose runs start with 80 health at most.
  ASSERT_FLOAT_EQ(PlayerData.Player_MaxHP, 80);
  const struct {
    const char* sid;
    float maxHP;
  } cases[] = {{"C002", 65}, {"C006", 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sid);
    PlayerData.Player_MaxHP = PlayerData.Player_HP = 80;
    PlayerData.SkillTrigger_OnlyOneSIDList.clear();
    Choose(c.sid);
    EXPECT_FLOAT_EQ(PlayerData.Player_MaxHP, c.maxHP);
    EXPECT_FLOAT_EQ(PlayerData.Player_HP, c.maxHP);
    PlayerData.OwnedSkillID.clear();
  }
}

TEST_F(CurseTest, AResumedRunRestoresItsCurseEffectFromTheRecordAlone) {
  Choose(CurseOfEffect(1));
  ASSERT_TRUE(battle.RunUntilStage("Game_PlayerRound1"));
  ASSERT_EQ(PlayerData.GameSave_HaveGameSaveData, 1);
  // Wiped in memory before the reload, so a flag that is on afterwards must have been restored by
  // the load.
  PlayerData.Game_CurseBuff.fill(false);
  battle.t.engine.LoadSceneNow("GameScene");
  battle.t.Frames(200);
  EXPECT_FALSE(Window().IsOpen()) << "no choice for a resumed run";
  EXPECT_EQ(PlayerData.Game_SelectCurseID, CurseOfEffect(1));
  EXPECT_TRUE(PlayerData.Game_CurseBuff[curses::kExperienceOne]);
}

TEST_F(CurseTest, FewerCursesThanOffersLeaveTheRestBlankAndNoneOpenNoWindow) {
  Choose("C001");
  // The catalogue with only the first curses kept.
  const auto without = [](int keptCurses) {
    SkillItem table;
    for (const SkillDataContent& s : JsonData::SkillData.Item)
      if (s.SystemType != "Curse" || (s.SID == "C001" && keptCurses > 0) || (s.SID == "C002" && keptCurses > 1))
        table.Item.push_back(s);
    return table;
  };
  const SkillItem none = without(0);
  JsonData::Install(without(2), JsonData::AchievementData);
  Window().OpenWindow();
  EXPECT_EQ(Window().TheCurse[2], "");
  EXPECT_EQ(Window().CurseText[2]->Get<Label>()->text, "");
  Window().SelectTheCurse(2);
  EXPECT_TRUE(Window().IsOpen()) << "an empty offer chooses nothing";
  Window().SelectRandomCurse();
  EXPECT_FALSE(Window().IsOpen());
  JsonData::Install(none, JsonData::AchievementData);
  Window().OpenWindow();
  EXPECT_FALSE(Window().IsOpen());
  EXPECT_FALSE(PlayerData.System_IsWindowOpen);
  JsonData::Load(AssetReader(build::kAssetDir));
}

TEST_F(CurseTest, WinningUnderACurseCompletesItOnce) {
  Choose("C005");
  // Marks every achievement but A043 as finished, so an A043 at the end of the list can only come
  // from the victory below.
  PlayerData.PlayerSystem_FinishAchievementID = JsonData::AchievementID;
  PlayerData.PlayerSystem_FinishAchievementID.erase(std::find(PlayerData.PlayerSystem_FinishAchievementID.begin(),
                                                              PlayerData.PlayerSystem_FinishAchievementID.end(), "A043"));
  battle.gc().GameOverInitialize(true);
  EXPECT_EQ(PlayerData.PlayerSystem_FinishCurseID, Strings{"C005"});
  EXPECT_EQ(PlayerData.PlayerSystem_FinishAchievementID.back(), "A043") << "the curse counts in the same victory";
  // A second victory under the same curse must not add its ID again, or the finished count would
  // exceed the number of different curses.
  battle.gc().GameOverInitialize(true);
  EXPECT_EQ(PlayerData.PlayerSystem_FinishCurseID, Strings{"C005"});
  PlayerData.SetChaosInfText();
  EXPECT_NE(PlayerData.Game_DifficultyInf.find("（已完成诅咒：1/16）"), std::string::npos);
}

}  // namespace
}  // namespace orb::test
