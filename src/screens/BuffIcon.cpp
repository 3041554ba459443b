#include "screens/BuffIcon.h"

#include <algorithm>

#include "data/SkillVocabulary.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "screens/BuffIconInfWindow.h"
#include "kit/LabelText.h"
#include "kit/NumberText.h"
#include "state/PlayerData.h"

namespace orb {

std::string BuffIcon::IconSprite(std::string_view tag) { return "buff_" + std::string(tag); }

void BuffIcon::SetIcon(const std::string& name) {
  const auto& icons = vocab::kCounterIcons;
  const auto found = std::find_if(icons.begin(), icons.end(), [&](const vocab::CounterIcon& i) { return i.tag == name; });
  // A name without an entry in the icon table still gets its number, but no picture and a stand-by
  // skill id for the info window.
  const bool known = found != icons.end();
  if (Image* picture = Owner().Get<Image>()) picture->sprite = known ? IconSprite(name) : "";
  buffSID = std::string(known ? found->sid : vocab::kNoIconSkill);
  buffName = name;
  buffNum = PlayerData.AddUpCount(name);
  ShowNumber();
}

void BuffIcon::Update(float) {
  const auto& names = PlayerData.SkillTrigger_AddUpTagName;
  // When the counter's name is not in the list, the icon keeps the last number it showed.
  if (std::find(names.begin(), names.end(), buffName) == names.end()) return;
  const int count = PlayerData.AddUpCount(buffName);
  // The label is rewritten only when the count has changed, not on every frame.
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
