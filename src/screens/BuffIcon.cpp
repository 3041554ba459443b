#include "screens/BuffIcon.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "screens/BuffIconInfWindow.h"
#include "screens/LabelText.h"
#include "screens/NumberText.h"
#include "state/PlayerData.h"

namespace orb {

const std::array<std::string_view, BuffIcon::kIcons> BuffIcon::iconNameData = {
    "AddUp_DeleteElement0BallNum",     "AddUp_DeleteElement1BallNum",     "AddUp_DeleteElement2BallNum",
    "AddUp_DeleteElement3BallNum",     "AddUp_SpecialBullet0",            "AddUp_SpecialBullet1",
    "AddUp_SpecialBullet2",            "AddUp_SpecialBullet3",            "AddUp_Element0BulletMiss",
    "AddUp_Element1BulletMiss",        "AddUp_Element2BulletMiss",        "AddUp_Element3BulletMiss",
    "AddUp_Element0BulletAttackEnemy", "AddUp_Element1BulletAttackEnemy", "AddUp_Element2BulletAttackEnemy",
    "AddUp_Element3BulletAttackEnemy", "AddUp_HPUpNum",                   "AddUp_HPDownNum",
    "AddUp_KillOutermostEnemyNum",     "AddUp_KillEnemyNum",              "AddUp_MissBulletNum",
    "AddUp_DeleteOneElementBall",      "AddUp_KillBottomEnemyNum",        "AddUp_Element0GetNumDownNum",
    "AddUp_Element1GetNumDownNum",     "AddUp_Element2GetNumDownNum",     "AddUp_Element3GetNumDownNum",
    "AddUp_DeleteElement0BallTime",    "AddUp_DeleteElement1BallTime",    "AddUp_DeleteElement2BallTime",
    "AddUp_DeleteElement3BallTime",    "AddUp_KillEnemyNumInside",        "AddUp_HPDownNumA",
    "AddUp_DeleteOneElementBall0",     "AddUp_DeleteOneElementBall1",     "AddUp_DeleteOneElementBall2",
    "AddUp_DeleteOneElementBall3",     "AddUp_KillEnemyNumA",             "AddUp_HPUpTimes",
    "AddUp_ElementBulletAttackEnemy",
};

const std::array<std::string_view, BuffIcon::kIcons> BuffIcon::iconSkillID = {
    "xxxx", "0035", "S043", "0070", "xxxx", "xxxx", "0055", "0072", "xxxx", "xxxx",
    "0054", "0110", "0095", "xxxx", "0141", "0069", "0036", "0015", "0016", "0105",
    "0089", "0091", "0098", "0124", "0130", "0106", "0146", "xxxx", "xxxx", "xxxx",
    "0061", "0116", "0117", "0120", "0131", "xxxx", "0145", "0125", "0126", "0157",
};

std::string BuffIcon::IconSprite(std::string_view tag) { return "buff_" + std::string(tag); }

void BuffIcon::SetIcon(const std::string& name) {
  const auto found = std::find(iconNameData.begin(), iconNameData.end(), name);
  const bool known = found != iconNameData.end();
  if (Image* picture = Owner().Get<Image>()) picture->sprite = known ? IconSprite(name) : "";
  buffSID = known ? std::string(iconSkillID[static_cast<size_t>(found - iconNameData.begin())]) : "xxxx";
  buffName = name;
  buffNum = PlayerData.AddUpCount(name);
  ShowNumber();
}

void BuffIcon::Update(float) {
  const auto& names = PlayerData.SkillTrigger_AddUpTagName;
  if (std::find(names.begin(), names.end(), buffName) == names.end()) return;
  const int count = PlayerData.AddUpCount(buffName);
  if (count == buffNum) return;
  buffNum = count;
  ShowNumber();
}

void BuffIcon::ShowNumber() {
  SetLabelText(buffNumText, NumberText(buffNum));
}

void BuffIcon::OpenInfWindow() {
  BuffIconInfWindow* window = infWindow ? infWindow->Get<BuffIconInfWindow>() : nullptr;
  const Image* picture = Owner().Get<Image>();
  if (window) window->OpenWindow(buffSID, buffNum, picture ? picture->sprite : "");
}

}  // namespace orb
