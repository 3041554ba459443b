#include "screens/ResultWindow.h"

#include <algorithm>

#include "data/JsonData.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "kit/MusicControl.h"
#include "kit/ScreenLooks.h"
#include "state/PlayerData.h"
#include "platform/Backend.h"
#include "progress/ChallengeStart.h"
#include "state/SeedCode.h"

namespace orb {

namespace {
void SetText(const ObjectRef& label, const std::string& text) {
  if (SceneObject* o = label.Get()) o->Get<Label>()->text = text;
}
}  // namespace

void ResultWindow::Open(int getGoldValue) {
  Owner().SetActive(true);
  RefreshInf(getGoldValue);
  MarkOpen();
}

void ResultWindow::RefreshInf(int getGoldValue) {
  SetText(killNumText, "x" + std::to_string(PlayerData.Game_KillEnemyNum));
  SetText(getGoldText, "x" + std::to_string(getGoldValue));
  SetText(seedText, SeedLine());
  SetText(copyCaption, "复制");
  SetText(originText, OriginLine());
  if (SceneObject* copy = copyButton.Get()) copy->SetActive(!ChallengeStart::CodeOfRun(PlayerData).empty());
  SetText(bestSkillText, BestSkillsText());
  const std::size_t lines = PlayerData.BestSkills(bestSkillBullets.size()).size();
  for (std::size_t i = 0; i < bestSkillBullets.size(); ++i)
    if (SceneObject* bullet = bestSkillBullets[i].Get()) bullet->SetActive(i < lines);
}

namespace {

// What a skill's figure counts, read from the results that add to it: damage dealt (or added to the bullets),
// damage taken off the enemies' attacks, or health restored.
std::string EffectWord(const std::string& sid) {
  if (!JsonData::HasSkill(sid)) return "";
  bool damage = false, blocked = false, healing = false;
  for (const std::string& tag : JsonData::GetSkillData(sid).ResultTag) {
    damage = damage || tag == "AddDamage" || tag.starts_with("Hurt") || tag.starts_with("Kill");
    blocked = blocked || tag == "ChangeHurtDamage";
    healing = healing || tag == "AddHP";
  }
  std::string word;
  for (const auto& [shown, text] : {std::pair{damage, "伤害"}, std::pair{blocked, "减伤"}, std::pair{healing, "治疗"}})
    if (shown) word += (word.empty() ? "" : "/") + std::string(text);
  return word.empty() ? word : word + " ";
}

}  // namespace

std::string ResultWindow::BestSkillsText() {
  const std::vector<std::string> best = PlayerData.BestSkills(3);
  if (best.empty()) return "<color=#8a8fb8>本局没有技能造成伤害或治疗</color>";
  std::string text;
  for (std::size_t i = 0; i < best.size(); ++i) {
    const auto& sids = PlayerData.GameAddUp_SkillEffectSID;
    const auto at = static_cast<std::size_t>(std::find(sids.begin(), sids.end(), best[i]) - sids.begin());
    const std::string name = JsonData::HasSkill(best[i]) ? JsonData::GetSkillData(best[i]).Name : best[i];
    text += (i ? "\n" : "") + std::to_string(i + 1) + ". 【" + name + "】 <color=#ffd45a>" + EffectWord(best[i]) +
            std::to_string(PlayerData.GameAddUp_SkillEffectNum[at]) + "</color>";
  }
  return text;
}

void ResultWindow::Fade(const char* state) {
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->ButtonSE();
  PlayFade(blackIn, state);
}

std::string ResultWindow::OriginLine() {
  const RunOrigin& origin = PlayerData.Origin();
  std::string line = origin.kind == RunOrigin::Kind::kDaily       ? "每日挑战"
                     : origin.kind == RunOrigin::Kind::kChallenge ? "挑战码对局"
                                                                  : "";
  if (origin.practice) line += (line.empty() ? "" : " · ") + std::string("练习局（不获得奖励）");
  return line;
}

std::string ResultWindow::SeedLine() {
  const std::optional<uint64_t> seed = PlayerData.RunSeed();
  if (!seed) return "";
  const std::string code = ChallengeStart::CodeOfRun(PlayerData);
  return "种子 " + SeedCode::Text(*seed) + (code.empty() ? "" : "　挑战码 " + ChallengeCode::Grouped(code));
}

void ResultWindow::CopyCode() {
  const std::string code = ChallengeStart::CodeOfRun(PlayerData);
  if (code.empty()) return;
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->ButtonSE();
  GetEngine().GetBackend().CopyText(ChallengeCode::Grouped(code));
  // On the button, not after the code: the seed line has no room left for it.
  SetText(copyCaption, "<color=#9fe0b0>已复制</color>");
}

void ResultWindow::PlayAgain() {
  if (const std::optional<RunStart> again = ChallengeStart::Again(PlayerData)) RunStart::Queue(*again);
  PlayerData.ResetPlayerData();
  Fade("BlackOutRestartScene");
}

void ResultWindow::BackToTitleScene() {
  // Until the game has its title scene, leaving a finished run starts a fresh one.
  Fade(GetEngine().HasScene("TitleScene") ? "BlackOutToTitle" : "BlackOutRestartScene");
}

}  // namespace orb
