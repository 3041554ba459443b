// The settings window's developer side: the test window with the battle's internal state and its repair and
// shortcut commands, and the way to the debug window.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "kit/BattlePort.h"
#include "kit/ObjectPool.h"
#include "data/JsonData.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/LabelText.h"
#include "screens/SettingWindow.h"
#include "screens/VictoryWindow.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"

namespace orb {

namespace {

void AddOwnedSkill(const std::string& sid) {
  PlayerData.OwnedSkillID.push_back(sid);
  Log::Info("添加了技能ID：" + sid);
}

}  // namespace

int SettingWindow::VictoryGold(int difficulty, int kills) {
  const double gold = (1 + static_cast<double>(difficulty) * 0.1) * (static_cast<double>(kills) * 6);
  return static_cast<int>(std::clamp(std::trunc(gold), 0.0, 2.0e9));
}

void SettingWindow::OpenGMWindow() {
  if (SceneObject* window = GMWindow.Get()) window->SetActive(true);
}

void SettingWindow::OpenTestWindow() {
  if (SceneObject* window = TestWindow.Get()) window->SetActive(true);
  const size_t balls = GetWorld().FindAllWithTag("Ball").size();
  SetLabelText(test, "Ball:" + std::to_string(balls) + "\nStage:" + PlayerData.System_Stage + "\nBallState:" +
                         PlayerData.test);
}

void SettingWindow::CloseTestWindow() {
  if (SceneObject* window = TestWindow.Get()) window->SetActive(false);
}

void SettingWindow::ResetStage() {
  BattlePort::Of(GetWorld()).RefillBoardAnew();
  if (PlayerData.System_Stage == stages::Game_PlayerRound0) PlayerData.System_Stage = stages::Game_PlayerRound1;
  CloseTestWindow();
}

void SettingWindow::AddSID(bool testMode) {
  if (testMode) {
    std::stringstream pair("0044,0054");
    for (std::string sid; std::getline(pair, sid, ',');) AddOwnedSkill(sid);
    return;
  }
  SceneObject* field = nullptr;
  for (SceneObject* o : GetWorld().Objects())
    if (o->Name() == "SIDInput") field = o;
  const std::string sid = field && field->Get<InputField>() ? field->Get<InputField>()->text : "";
  if (sid.empty() || !JsonData::HasSkill(sid)) {
    Log::Info("格式有误");
    return;
  }
  AddOwnedSkill(sid);
  CloseTestWindow();
}

void SettingWindow::ToVictory() {
  PlayerDataRecord& pd = PlayerData;
  const int gold = VictoryGold(pd.System_Difficulty, pd.Game_KillEnemyNum);
  pd.AddGold(static_cast<float>(gold));
  // The command is given from the test window over the settings: both make way for the victory window.
  CloseTestWindow();
  if (Owner().ActiveSelf()) CloseWindow();
  BattlePort::Of(GetWorld()).OpenVictoryWindow(gold);
  auto& done = pd.PlayerSystem_FinishCurseID;
  if (pd.Game_IsCurseOn && !pd.Game_SelectCurseID.empty() &&
      std::find(done.begin(), done.end(), pd.Game_SelectCurseID) == done.end())
    done.push_back(pd.Game_SelectCurseID);
  pd.AchievementTrigger("GameVictory");
  pd.GameSave_HaveGameSaveData = 0;
  pd.SaveData();
  pd.AddGameLog(true);
  std::string curses;
  for (const std::string& id : done) curses += id + ";";
  Log::Info(curses);
}

}  // namespace orb
