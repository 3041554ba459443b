#include "screens/PlayerUI.h"

#include <cmath>

#include "platform/Label.h"
#include "progress/SkillShopWindow.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "screens/BuffIcon.h"
#include "kit/LabelText.h"
#include "kit/NumberText.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"

namespace orb {

namespace {

// Skill choices wait for a shut shop while the run goes on; a run that has ended has none left to make.
bool ChoicesWaitForTheShop(const SkillShopWindow* shop) {
  return shop && !shop->IsOpen() && PlayerData.Player_levelUpNum > 0 && PlayerData.System_Stage != stages::GameOver;
}

UiRect* Box(const ObjectRef& ref) { return ref ? ref->Get<UiRect>() : nullptr; }

float Width(const ObjectRef& ref) {
  const UiRect* box = Box(ref);
  return box ? box->size.x : 0;
}

void SetWidth(const ObjectRef& ref, float width) {
  if (UiRect* box = Box(ref)) box->size.x = width;
}

// One easing step of a main bar: a fifth of the way to its target, snapping once within a pixel.
void EaseToward(const ObjectRef& bar, float target) {
  float width = Width(bar);
  width += (target - width) * 0.2f;
  if (std::fabs(width - target) < 1) width = target;
  SetWidth(bar, width);
}

std::string Fraction(float value, float maximum) { return NumberText(value) + " / " + NumberText(maximum); }

}  // namespace

PlayerUI* PlayerUI::Find(World& world) {
  SceneObject* panel = world.Find("PlayerUI");
  return panel ? panel->Get<PlayerUI>() : nullptr;
}

void PlayerUI::OnStart() {
  hpBarMaxWidth = Width(hpBar);
  expBarMaxWidth = Width(expBar);
  SnapBarsToTheRun();
  RefreshInf();
  RefreshBuffIcon();
}

void PlayerUI::Update(float) {
  // Counters are born and die inside the skill engine, which has no reach into the scene: a change in the set of
  // counters is noticed here, and only then are the icons rebuilt.
  if (PlayerData.SkillTrigger_AddUpTagName != shownCounters_) RefreshBuffIcon();
  RefreshInf();
  ShowLevelUpButton();
  EaseHealthBars();
  EaseExpBar();
}

void PlayerUI::ShowLevelUpButton() {
  SceneObject* button = levelUpButton.Get();
  if (!button) return;
  const bool shown = ChoicesWaitForTheShop(SkillShopWindow::Find(GetWorld()));
  if (button->ActiveSelf() != shown) button->SetActive(shown);
}

// The button is hidden only on the HUD's next update: a tap that comes first, just after the run was lost, must
// not open the shop over it.
void PlayerUI::OpenSkillShopWindow() {
  SkillShopWindow* shop = SkillShopWindow::Find(GetWorld());
  if (ChoicesWaitForTheShop(shop)) shop->OpenWindow();
}

void PlayerUI::RefreshInf() {
  const PlayerDataRecord& pd = PlayerData;
  playerNumbers_[0].Show(playerText[0], {pd.Player_Gold}, [&] { return NumberText(pd.Player_Gold); });
  playerNumbers_[1].Show(playerText[1], {pd.Player_HP, pd.Player_MaxHP},
                         [&] { return Fraction(pd.Player_HP, pd.Player_MaxHP); });
  playerNumbers_[2].Show(playerText[2], {static_cast<double>(pd.Player_Step), static_cast<double>(pd.Player_MaxStep)},
                         [&] { return NumberText(pd.Player_Step) + " / " + NumberText(pd.Player_MaxStep); });
  for (size_t i = 0; i < pd.Player_Element.size(); ++i)
    playerNumbers_[3 + i].Show(playerText[3 + i], {pd.Player_Element[i]}, [&] { return NumberText(pd.Player_Element[i]); });
  const bool maxLevel = pd.Player_Level >= pd.Player_MaxLevel;
  playerNumbers_[7].Show(playerText[7], {maxLevel ? 1.0 : 0.0, pd.Player_EXP, pd.Player_MaxEXP},
                         [&] { return maxLevel ? std::string("Max Level") : Fraction(pd.Player_EXP, pd.Player_MaxEXP); });
  playerLevel_.Show(playerLevelText, {static_cast<double>(pd.Player_Level)},
                    [&] { return NumberText(pd.Player_Level) + "级"; });
  ShowBoxGold();
}

void PlayerUI::ShowBoxGold() {
  SceneObject* text = finalGoldOfBoxText.Get();
  if (!text) return;
  text->SetActive(GetWorld().CountWithTag("TreasureBox") > 0);
  boxGold_.Show(finalGoldOfBoxText, {static_cast<double>(PlayerData.Game_BoxMaxGoldNum)},
                [] { return "剩余:" + NumberText(PlayerData.Game_BoxMaxGoldNum); });
}

// The bars open at the run's values (a new run's empty experience, a resumed run's health) rather than easing
// there from their full built widths while the battle fades in.
void PlayerUI::SnapBarsToTheRun() {
  const PlayerDataRecord& pd = PlayerData;
  if (pd.Player_MaxHP > 0 && pd.Player_HP >= 0 && pd.Player_HP <= pd.Player_MaxHP) {
    SetWidth(hpBar, pd.Player_HP / pd.Player_MaxHP * hpBarMaxWidth);
    SetWidth(hpTempBar, Width(hpBar));
  }
  if (pd.Player_MaxEXP > 0 && pd.Player_EXP >= 0 && pd.Player_EXP <= pd.Player_MaxEXP)
    SetWidth(expBar, pd.Player_EXP / pd.Player_MaxEXP * expBarMaxWidth);
}

void PlayerUI::EaseHealthBars() {
  const float hp = PlayerData.Player_HP;
  const float maxHp = PlayerData.Player_MaxHP;
  const float target = maxHp > 0 ? hp / maxHp * hpBarMaxWidth : 0;
  if (hp >= 0 && hp <= maxHp && Width(hpBar) != target) {
    EaseToward(hpBar, target);
    return;
  }
  // The trailing bar shows recent damage: it shrinks slowly once the main bar is still, and follows gains at once.
  float trail = Width(hpTempBar);
  if (trail > Width(hpBar)) {
    trail += (target - trail) * 0.05f;
    if (trail < target + 1) trail = target;
  } else {
    trail = Width(hpBar);
  }
  SetWidth(hpTempBar, trail);
}

void PlayerUI::EaseExpBar() {
  const float exp = PlayerData.Player_EXP;
  const float maxExp = PlayerData.Player_MaxEXP;
  if (exp < 0 || exp > maxExp || maxExp <= 0) return;
  const float target = exp / maxExp * expBarMaxWidth;
  if (Width(expBar) != target) EaseToward(expBar, target);
}

void PlayerUI::RefreshBuffIcon() {
  World& world = GetWorld();
  for (SceneObject* icon : world.FindAllWithTag("BuffIcon")) world.Destroy(*icon);
  shownCounters_ = PlayerData.SkillTrigger_AddUpTagName;
  SceneObject* row = buffIconList.Get();
  if (!row) return;
  for (size_t index = 0; index < shownCounters_.size(); ++index) {
    SceneObject& copy = world.Instantiate(buffIconTemplate, row);
    BuffIcon* icon = copy.Get<BuffIcon>();
    icon->infWindow = buffIconInfWindow;
    icon->SetIcon(shownCounters_[index]);
    if (UiRect* box = copy.Get<UiRect>()) box->position.x += static_cast<float>(index) * kBuffIconSpacing;
  }
  PlayerData.AchievementTrigger("AddUpSkill");
}

}  // namespace orb
