#include "progress/SkillShopWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/BattlePort.h"
#include "data/JsonData.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "kit/ConfirmationWindow.h"
#include "kit/LabelText.h"
#include "kit/MusicControl.h"
#include "kit/NumberText.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"
#include "state/StoredText.h"

namespace orb {

namespace {

const char* kNoSkill = "NoSkill";
const char* kIconTag = "SkillTypeIcon";
constexpr float kIconSpread = 27;  // half the distance between two icons of one anchor, in design pixels
constexpr float kBackdropAlpha = 0.6f;

void Show(const ObjectRef& ref, bool shown) {
  if (SceneObject* o = ref.Get()) o->SetActive(shown);
}

void PlayState(const ObjectRef& ref, const std::string& state) {
  if (SceneObject* o = ref.Get())
    if (Animator* animator = o->Get<Animator>()) animator->Play(state);
}

// A notice object shows its text in its child "Text".
void SetNotice(const ObjectRef& notice, const std::string& text) {
  if (SceneObject* o = notice.Get())
    if (SceneObject* label = o->FindChild("Text")) SetLabelText(label->Ref(), text);
}

void SetBackdropAlpha(const ObjectRef& ref, float alpha) {
  if (SceneObject* o = ref.Get())
    if (Image* image = o->Get<Image>()) image->color = {0, 0, 0, alpha};
}

const std::string& TypeEntry(const SkillDataContent& skill, size_t i) {
  // Static, so that the reference returned for a missing entry is still valid after the call.
  static const std::string none;
  return i < skill.SkillType.size() ? skill.SkillType[i] : none;
}

const char* QualityName(const std::string& quality) {
  if (quality == "0") return "[初阶]";
  if (quality == "1") return "[中阶]";
  if (quality == "2") return "[高阶]";
  // Null tells ShowOffer that the text is no known quality and must not be used to pick a colour.
  return nullptr;
}

}  // namespace

SkillShopWindow* SkillShopWindow::Find(World& world) {
  SceneObject* o = world.Find("SkillShopWindow");
  return o ? o->Get<SkillShopWindow>() : nullptr;
}

bool SkillShopWindow::IsOpen() const { return body && body->ActiveSelf(); }

float SkillShopWindow::RefreshGoldNeed() const {
  // With the base of 50, no chaos step and two paid redraws so far, the price is 50 + 23 * 2 = 96.
  // A chaos step of 10 makes it 50 + 33 * 2 = 116.
  return refreshBaseGold +
         (static_cast<float>(PlayerData.Game_RefreshSkillNeedUp) + refreshStep) * static_cast<float>(PlayerData.Player_RefreshSkillNum);
}

void SkillShopWindow::OpenWindow(bool drawOffers) {
  Show(windowBG, true);
  SetBackdropAlpha(windowBottom, kBackdropAlpha);
  isHide = false;
  SetLabelText(hideButtonText, "隐藏升级窗口");
  if (drawOffers) PlayerData.RefreshSkillShop();
  Show(body, true);
  MarkOpen();
  if (PlayerData.System_IsFirstHowToPlayOpen && isTeachOn)
    BattlePort::Of(GetWorld()).OpenSkillShopTeach();
  Show(moreThanOneText, PlayerData.Player_levelUpNum > 1);
  RefreshInf();
  Show(stopTouch, true);
  PlayState(stopTouch, "StopTouch");
}

void SkillShopWindow::RefreshHud() {
  BattlePort::Of(GetWorld()).RefreshPlayerPanel();
}

void SkillShopWindow::BuySkill(int buyIndex) {
  PlayerDataRecord& pd = PlayerData;
  if (buyIndex < 0 || buyIndex >= static_cast<int>(pd.SkillShopItem.size())) return;
  const std::string sid = pd.SkillShopItem[static_cast<size_t>(buyIndex)];
  if (sid == kNoSkill) return;
  auto& unlocked = pd.PlayerSystem_UnlockSkillInfID;
  if (std::find(unlocked.begin(), unlocked.end(), sid) == unlocked.end()) {
    unlocked.push_back(sid);
    pd.SaveData();
  }
  pd.OwnedSkillID.push_back(sid);
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayEvent(sounds::kSkillBuy);
  BattlePort::Of(GetWorld()).SkillTrigger(triggers::GetSkill, true);
  pd.RefreshSkillShop();
  pd.Player_levelUpNum -= 1;
  RefreshInf();
  RefreshHud();
  if (pd.Player_levelUpNum <= 0) CloseWindow();
  pd.AchievementTrigger("GetSkill");
}

void SkillShopWindow::OpenSureWindow() {
  ConfirmationWindow* sure = ConfirmationWindow::Find(GetWorld());
  if (!sure) return;
  World& world = GetWorld();
  // The callback looks the shop up again when the answer comes instead of keeping a pointer to it,
  // so a shop that is gone by then is simply skipped.
  sure->OpenWindow("SkipGetSkill", [&world] {
    if (SkillShopWindow* shop = Find(world)) shop->SkipGetSkill();
  });
}

void SkillShopWindow::SkipGetSkill() {
  PlayerData.Player_levelUpNum -= 1;
  PlayerData.GameAddUp_GiveUpSkillNum += 1;
  // On the last level-up the shop closes without drawing offers that nobody would see.
  if (PlayerData.Player_levelUpNum <= 0) {
    CloseWindow();
    return;
  }
  PlayerData.RefreshSkillShop();
  RefreshInf();
}

void SkillShopWindow::RefreshAllSkill() {
  PlayerDataRecord& pd = PlayerData;
  if (pd.Game_CurseBuff[curses::kNoShopRedraw]) return;
  const float price = RefreshGoldNeed();
  if (pd.Player_FreeRefreshSkillNum > 0) {
    pd.Player_FreeRefreshSkillNum -= 1;
    pd.RefreshSkillShop();
    RefreshInf();
    if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayEvent(sounds::kShopRedraw);
  } else if (pd.Player_Gold >= price) {
    // The gold is stored with the new offers, by the battle's next run save (or the end of the run): both or
    // neither, so quitting is no free redraw. In the tutorial's run, never saved, it is not stored at all
    // (PlayerData.PayInRun).
    pd.PayInRun(price);
    pd.AchievementTrigger("GetGold");
    pd.Player_RefreshSkillNum += 1;
    pd.RefreshSkillShop();
    RefreshInf();
    RefreshHud();
    if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayEvent(sounds::kShopRedraw);
  } else {
    PlayState(textRedFlash, "TextRedFlash");
    if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayMusic("SE_Wrong", 5, 1);
  }
  pd.GameAddUp_RefreshSkillNum += 1;
}

void SkillShopWindow::SwitchWindowHideState() {
  // Hiding changes the background, the backdrop's alpha and the button text. The body stays
  // active, so IsOpen still holds and the same button can bring the window back.
  isHide = !isHide;
  Show(windowBG, !isHide);
  SetBackdropAlpha(windowBottom, isHide ? 0 : kBackdropAlpha);
  SetLabelText(hideButtonText, isHide ? "显示升级窗口" : "隐藏升级窗口");
}

void SkillShopWindow::CloseWindow() {
  Show(body, false);
  MarkClosed();
  if (PlayerData.System_IsFirstHowToPlayOpen && isTeachOn) {
    isTeachOn = false;
    BattlePort::Of(GetWorld()).CloseSkillShopTeach();
  }
}

int SkillShopWindow::ToIconImgNum(const std::string& stype) {
  if (stype == "ATK") return 5;
  if (stype == "ALT") return 6;
  if (stype == "DEF") return 7;
  return 0;
}

void SkillShopWindow::CreatSkillTypeIcon(int iconImgIndex, int baseIndex, float xRange) {
  SceneObject* base = typeIconBase[static_cast<size_t>(baseIndex)].Get();
  // An image number outside iconImg creates nothing, so the lookup below stays in range.
  if (!base || iconImgIndex < 0 || iconImgIndex >= static_cast<int>(iconImg.size())) return;
  SceneObject& icon = GetWorld().Instantiate(iconObj, base);
  // RefreshInf finds the icons by this tag when it clears them; an icon without it would stay on
  // screen under the next offers.
  icon.SetTag(kIconTag);
  if (Image* image = icon.Get<Image>()) image->sprite = iconImg[static_cast<size_t>(iconImgIndex)];
  if (UiRect* rect = icon.Get<UiRect>()) rect->position.x += xRange;
}

void SkillShopWindow::ShowOffer(int slot) {
  const std::string& id = PlayerData.SkillShopItem[static_cast<size_t>(slot)];
  const ObjectRef& text = skillItemText[static_cast<size_t>(slot)];
  const ObjectRef& qualityText = skillItemText[static_cast<size_t>(slot) + 3];
  const ObjectRef& light = qualityLight[static_cast<size_t>(slot)];
  if (id == kNoSkill || !JsonData::HasSkill(id)) {
    SetLabelText(text, "Nothing!");
    SetLabelText(qualityText, "");
    Show(light, false);
    return;
  }
  const SkillDataContent& skill = JsonData::GetSkillData(id);
  SetLabelText(text, "【" + skill.Name + "】\n" + skill.Introduction);
  // One entry sits on the anchor itself; two sit 27 pixels to either side, 54 apart. Entries after
  // the second are not drawn.
  const auto icons = [&](const std::vector<std::string>& entries, int anchor, auto toImage) {
    if (entries.size() == 1) {
      CreatSkillTypeIcon(toImage(entries[0]), anchor, 0);
    } else if (entries.size() >= 2) {
      CreatSkillTypeIcon(toImage(entries[0]), anchor, -kIconSpread);
      CreatSkillTypeIcon(toImage(entries[1]), anchor, kIconSpread);
    }
  };
  const std::string& elements = TypeEntry(skill, 0);
  std::vector<std::string> digits;
  // Splits the element text into single digits and skips other characters, so "03" becomes "0" and
  // "3" and gives two icons.
  for (char c : elements)
    if (c >= '0' && c <= '4') digits.emplace_back(1, c);
  // Each offer owns two neighbouring anchors: slot 1 puts its elements on anchor 2 and its
  // categories on anchor 3.
  icons(digits, 2 * slot, [](const std::string& d) { return d[0] - '0'; });
  icons(SplitStored(TypeEntry(skill, 2), ','), 2 * slot + 1, ToIconImgNum);
  const std::string& quality = TypeEntry(skill, 1);
  const char* name = QualityName(quality);
  if (!name) {
    SetLabelText(qualityText, "");
    return;
  }
  // QualityName has already accepted the text, so it is "0", "1" or "2" and the index is from 0 to
  // 2.
  const std::string& colour = PlayerData.QualityColor[static_cast<size_t>(quality[0] - '0')];
  SetLabelText(qualityText, "<color=" + colour + ">" + name + "</color>");
  Show(light, true);
  if (SceneObject* o = light.Get())
    if (Image* image = o->Get<Image>()) image->color = Color::Hex(colour);
}

void SkillShopWindow::ShowRefreshButton() {
  const PlayerDataRecord& pd = PlayerData;
  Image* button = refreshButtonImg ? refreshButtonImg->Get<Image>() : nullptr;
  // The curse is tested first because it overrides both the free count and the price, just as in
  // RefreshAllSkill.
  if (pd.Game_CurseBuff[curses::kNoShopRedraw]) {
    Show(numIcon, true);
    SetNotice(numIcon, "<color=#840004>无法刷新</color>");
    Show(goldIcon, false);
    if (button) button->sprite = buttonImg[0];
    return;
  }
  if (button) button->sprite = buttonImg[1];
  if (pd.Player_FreeRefreshSkillNum <= 0) {
    Show(numIcon, false);
    Show(goldIcon, true);
    const float price = RefreshGoldNeed();
    SetLabelText(refreshGoldText, NumberText(price));
    // The same comparison as in RefreshAllSkill, so the price flashes red exactly when a paid
    // redraw would be refused.
    PlayState(textRedFlash, pd.Player_Gold >= price ? "NullAnimation" : "TextRedFlash");
  } else {
    Show(numIcon, true);
    SetNotice(numIcon, std::to_string(pd.Player_FreeRefreshSkillNum) + "/1");
    Show(goldIcon, false);
  }
}

void SkillShopWindow::RefreshInf() {
  for (SceneObject* icon : GetWorld().FindAllWithTag(kIconTag)) GetWorld().Destroy(*icon);
  const size_t offers = std::min<size_t>(PlayerData.SkillShopItem.size(), 3);
  for (size_t s = 0; s < offers; ++s) ShowOffer(static_cast<int>(s));
  ShowRefreshButton();
  // The notice speaks of more than one choice waiting: after a purchase leaves one, it goes.
  Show(moreThanOneText, PlayerData.Player_levelUpNum > 1);
  SetNotice(moreThanOneText,
            "有超过1次的技能学习次数未使用\n（剩余 " + std::to_string(PlayerData.Player_levelUpNum) + " 次）");
}

}  // namespace orb
