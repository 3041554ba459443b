#include "progress/CurseWindow.h"

#include <algorithm>

#include "kit/BattlePort.h"
#include "combat/Enemy.h"
#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/LabelText.h"
#include "kit/MusicControl.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"
#include "state/RunStream.h"

namespace orb {

namespace {

// While at most this many curses are completed, an offer of three always holds one that is not.
constexpr std::size_t kMostCompletedForFreshOffer = 15;

bool Completed(const std::string& sid) {
  const std::vector<std::string>& done = PlayerData.PlayerSystem_FinishCurseID;
  return std::find(done.begin(), done.end(), sid) != done.end();
}

}  // namespace

std::string CurseWindow::OfferText(const std::string& sid) {
  const SkillDataContent& s = JsonData::GetSkillData(sid);
  return "【" + s.Name + "】\n" + s.Introduction;
}

std::string CurseWindow::FinishMark(const std::string& sid) {
  return Completed(sid) ? "<color=#076607>已\n完\n成</color>" : "<color=#840004>未\n完\n成</color>";
}

bool CurseWindow::IsOpen() const { return Owner().ActiveSelf(); }

void CurseWindow::OpenWindow() {
  RandomChooseItem();
  // A table without curses would leave the run waiting for a choice it cannot make.
  if (AllCurseID.empty()) {
    Log::Error("skills.json has no curse record: the run at chaos 15 starts without a curse");
    return;
  }
  Owner().SetActive(true);
  MarkOpen();
}

void CurseWindow::RandomChooseItem() {
  AllCurseID.clear();
  for (const SkillDataContent& s : JsonData::SkillData.Item)
    if (s.SystemType == vocab::kSystemCurse) AllCurseID.push_back(s.SID);
  std::vector<std::string> candidates = AllCurseID;
  Random& random = RunRandom(GetEngine(), RunStream::Curses);
  TheCurse.fill("");
  for (int i = 0; i < kOffers; ++i) {
    SetLabelText(CurseText[static_cast<std::size_t>(i)], "");
    SetLabelText(CurseFinishText[static_cast<std::size_t>(i)], "");
  }
  for (int i = 0; i < kOffers && !candidates.empty(); ++i) {
    const auto draw = [&](const std::vector<std::string>& from) {
      return from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
    };
    TheCurse[i] = draw(candidates);
    const bool allCompleted = std::all_of(TheCurse.begin(), TheCurse.begin() + i + 1, Completed);
    if (i == kOffers - 1 && allCompleted && PlayerData.PlayerSystem_FinishCurseID.size() <= kMostCompletedForFreshOffer) {
      std::vector<std::string> fresh;
      std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(fresh), [](const std::string& s) { return !Completed(s); });
      if (!fresh.empty()) TheCurse[i] = draw(fresh);
    }
    candidates.erase(std::find(candidates.begin(), candidates.end(), TheCurse[i]));
    SetCurseText(TheCurse[i], i);
  }
}

void CurseWindow::SetCurseText(const std::string& sid, int index) {
  SetLabelText(CurseText[static_cast<std::size_t>(index)], OfferText(sid));
  SetLabelText(CurseFinishText[static_cast<std::size_t>(index)], FinishMark(sid));
}

void CurseWindow::SelectTheCurse(int nid) {
  if (nid < 0 || nid >= kOffers || TheCurse[static_cast<std::size_t>(nid)].empty()) return;
  ApplyCurse(TheCurse[static_cast<std::size_t>(nid)]);
}

void CurseWindow::SelectRandomCurse() {
  if (AllCurseID.empty()) return;
  const int pick = RunRandom(GetEngine(), RunStream::Curses).Range(0, static_cast<int>(AllCurseID.size()));
  ApplyCurse(AllCurseID[static_cast<std::size_t>(pick)]);
}

void CurseWindow::ApplyCurse(const std::string& sid) {
  if (MusicControl* mc = MusicControl::Find(GetWorld())) {
    mc->ButtonSE();
    mc->PlayEvent(sounds::kCurseChosen);
  }
  TakeCurse(sid);
}

void CurseWindow::TakeCurse(const std::string& sid) {
  PlayerData.Game_SelectCurseID = sid;
  PlayerData.OwnedSkillID.push_back(sid);
  // The skill stage fires for the curse's own results; the achievements of gaining a skill count shop purchases
  // only, so their stage is not fired here.
  BattlePort::Of(GetWorld()).SkillTrigger(triggers::GetSkill, true);
  Owner().SetActive(false);
  for (SceneObject* enemy : GetWorld().FindAllWithTag("Enemy"))
    if (Enemy* e = enemy->Get<Enemy>()) e->RefreshHP();
}

}  // namespace orb
