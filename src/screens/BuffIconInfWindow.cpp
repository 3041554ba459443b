#include "screens/BuffIconInfWindow.h"

#include "data/JsonData.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "kit/LabelText.h"
#include "kit/NumberText.h"
#include "state/PlayerData.h"

namespace orb {

void BuffIconInfWindow::OpenWindow(const std::string& sid, int nowNum, const std::string& iconImg) {
  const std::string count = NumberText(nowNum);
  if (JsonData::HasSkill(sid)) {
    const SkillDataContent& r = JsonData::GetSkillData(sid);
    // A skill without trigger values leaves the threshold blank. With a count text of 3 and a
    // first value of "5", the second label starts "( 3 / 5 )".
    const std::string threshold = r.TriggerValue.empty() ? "" : r.TriggerValue[0];
    SetLabelText(skillContent, "【" + r.Name + "】\n" + r.Introduction);
    SetLabelText(skillOtherInf, "( " + count + " / " + threshold + " ) 来源于以上效果");
  } else {
    SetLabelText(skillContent, kNoSkillText);
    SetLabelText(skillOtherInf, "( " + count + " )");
  }
  if (Image* icon = skillIcon ? skillIcon->Get<Image>() : nullptr) icon->sprite = iconImg;
  Show();
}

}  // namespace orb
