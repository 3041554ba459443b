#include "progress/ChangeSkillBookWindow.h"

#include <algorithm>

#include "data/JsonData.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "progress/SkillBookWindow.h"
#include "progress/SkillPageInChange.h"
#include "kit/LabelText.h"
#include "kit/MusicControl.h"
#include "kit/NumberText.h"
#include "kit/RowList.h"
#include "kit/ScreenLooks.h"
#include "state/PlayerData.h"
#include "state/RunStream.h"

namespace orb {

namespace {

bool Owned(const std::string& sid) {
  const std::vector<std::string>& owned = PlayerData.PlayerSystem_OwnedBookSkillID;
  return std::find(owned.begin(), owned.end(), sid) != owned.end();
}

std::string PageText(const std::string& sid) {
  const SkillDataContent& s = JsonData::GetSkillData(sid);
  return "【" + s.Name + "】\n" + s.Introduction;
}

void Show(const ObjectRef& ref, bool shown) {
  if (SceneObject* o = ref.Get()) o->SetActive(shown);
}

void Play(const ObjectRef& ref, const char* state) {
  if (Animator* animator = ref ? ref->Get<Animator>() : nullptr) animator->Play(state);
}

void PlaySound(World& world, const char* clip, int channel) {
  if (MusicControl* mc = MusicControl::Find(world)) mc->PlayMusic(clip, channel, 1);
}

}  // namespace

void ChangeSkillBookWindow::OpenWindow(int num) {
  Owner().SetActive(true);
  MarkOpen();
  // Clamped because the number indexes the equipped pages, both here and when the choice is
  // confirmed.
  bookTypeNum = std::clamp(num, 0, SkillBookWindow::kChapters - 1);
  newSelectID = PlayerData.PlayerSystem_EquipBookSkill[static_cast<std::size_t>(bookTypeNum)];
  Show(unlockPageWindowObj, false);
  RefreshInf();
  if (ScrollView* view = scrollRect ? scrollRect->Get<ScrollView>() : nullptr) view->SetNormalizedPosition(1);
}

void ChangeSkillBookWindow::CloseWindow() {
  Owner().SetActive(false);
  // The overview is redrawn on every close, so it picks up a page confirmed just before.
  if (SceneObject* overview = skillBookWindow.Get()) overview->Get<SkillBookWindow>()->RefreshInf();
}

// Counts the chapter's pages, and apart from that those with NeedUnlock 0, which are the ones for
// sale. A chapter of 6 pages with 4 for sale, of which the player owns 3 pages including 2 for
// sale, gives 6, 4, 3 and 2. thisSkillPageList gets the owned pages in table order.
void ChangeSkillBookWindow::GetBookSkillNum() {
  allBookSkillNum = allBookSkillCanBuyNum = OwnedBookSkillNum = OwnedBookSkillCanBuyNum = 0;
  thisSkillPageList.clear();
  for (const std::string& sid : JsonData::SkillID) {
    if (SkillBookWindow::ChapterOf(sid) != bookTypeNum) continue;
    const bool buyable = JsonData::GetSkillData(sid).NeedUnlock == 0;
    ++allBookSkillNum;
    allBookSkillCanBuyNum += buyable ? 1 : 0;
    if (!Owned(sid)) continue;
    ++OwnedBookSkillNum;
    OwnedBookSkillCanBuyNum += buyable ? 1 : 0;
    thisSkillPageList.push_back(sid);
  }
}

bool ChangeSkillBookWindow::CanBuyPage() const {
  // Pages not for sale must not keep the shop open: with 5 of 6 owned and all 4 for sale among
  // them, 4 equals 4 and the answer is false.
  return bookTypeNum > 0 && OwnedBookSkillNum < allBookSkillNum && allBookSkillCanBuyNum != OwnedBookSkillCanBuyNum;
}

void ChangeSkillBookWindow::RefreshInf() {
  GetBookSkillNum();
  SetLabelText(titleText, "正在更换魔导书【" + SkillBookWindow::ChapterName(bookTypeNum) + "】");
  SetLabelText(thisBookNumText, "已拥有:" + std::to_string(OwnedBookSkillNum) + "/" + std::to_string(allBookSkillNum));
  Show(haveAnyPageTextObj, OwnedBookSkillNum <= 0);
  RefreshBuySection();
  RebuildList();
}

void ChangeSkillBookWindow::RefreshBuySection() {
  SceneObject* buy = UnlockBookSkillButton.Get();
  SceneObject* buyText = buy ? buy->FindChild("Caption") : nullptr;
  const bool canBuy = CanBuyPage();
  const bool affordable = canBuy && PlayerData.Player_Gold >= static_cast<float>(GetUnlockGoldNeed());
  Show(NotAnyUnlockObj, !canBuy);
  Show(needGoldNumObj, canBuy);
  if (canBuy) {
    const std::string gold = NumberText(PlayerData.Player_Gold);
    const std::string price = std::to_string(GetUnlockGoldNeed());
    SetLabelText(needGoldText, affordable ? gold + "/" + price : "<color=#f5380a>" + gold + "</color>/" + price);
  } else {
    // Chapter 0 has nothing for sale: its pages come with the profile or from achievements.
    const bool allOwned = OwnedBookSkillNum >= allBookSkillNum;
    SetLabelText(notAnyUnlockText, allOwned ? "已解锁全部章节" : bookTypeNum == 0 ? "序章书页只能通过成就获得" : "可购买章节已全部解锁");
  }
  // While a page is for sale the button keeps its enabled look, gold or not: the player's gold in red says what is
  // missing, and a tap answers with the flashing price.
  SetButtonLook(UnlockBookSkillButton, buttonImg[canBuy ? 2 : 3], canBuy);
  if (Label* label = buyText ? buyText->Get<Label>() : nullptr) label->color = canBuy ? onColor : offColor;
}

void ChangeSkillBookWindow::RebuildList() {
  const std::vector<SceneObject*> entries = RebuildRows(GetWorld(), SkillPageInChange::kTag, kPageTemplate, ContentBox,
                                                        scrollRect, thisSkillPageList.size(), kRowStep);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    SceneObject& entry = *entries[k];
    if (SceneObject* text = entry.FindChild("SkillText")) text->Get<Label>()->text = PageText(thisSkillPageList[k]);
    SkillPageInChange* page = entry.Get<SkillPageInChange>();
    page->SetSPID(thisSkillPageList[k]);
    page->window = Owner().Ref();
  }
  // Must follow the loop, since the highlight is found by comparing each entry's page id with
  // newSelectID.
  RefreshSelectState();
}

void ChangeSkillBookWindow::SelectSkillPage(const std::string& spid) {
  // A second tap on the chosen page clears the choice to "Null". In chapter 0 it stays chosen, so
  // a tap there cannot empty the slot.
  newSelectID = spid == newSelectID && bookTypeNum != 0 ? "Null" : spid;
  RefreshSelectState();
}

void ChangeSkillBookWindow::RefreshSelectState() {
  for (SceneObject* entry : GetWorld().FindAllWithTag(SkillPageInChange::kTag)) {
    const bool chosen = entry->Get<SkillPageInChange>()->GetSPID() == newSelectID;
    // Pictures 0 and 1 are the chosen and unchosen looks; 2 and 3 in the same array belong to the
    // buy button.
    if (SceneObject* button = entry->FindChild("ChooseButton")) button->Get<Image>()->sprite = buttonImg[chosen ? 0 : 1];
    if (Image* back = entry->Get<Image>()) back->color = chosen ? selectColor : Color{1, 1, 1, 1};
  }
}

void ChangeSkillBookWindow::SureToSelectPage() {
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->ButtonSE();
  // newSelectID may be "Null" here and is stored as such. The profile is updated before
  // CloseWindow, which redraws the overview from it.
  PlayerData.PlayerSystem_EquipBookSkill[static_cast<std::size_t>(bookTypeNum)] = newSelectID;
  PlayerData.SaveData();
  CloseWindow();
}

// Applies the same chapter, sale and ownership tests as GetBookSkillNum, but reads the profile
// directly and returns the ids to draw from.
std::vector<std::string> ChangeSkillBookWindow::BuyablePagesMissing() const {
  std::vector<std::string> pages;
  for (const std::string& sid : JsonData::SkillID)
    if (SkillBookWindow::ChapterOf(sid) == bookTypeNum && JsonData::GetSkillData(sid).NeedUnlock == 0 && !Owned(sid))
      pages.push_back(sid);
  return pages;
}

void ChangeSkillBookWindow::UnlockThisBookSkill() {
  const std::vector<std::string> candidates = BuyablePagesMissing();
  if (!CanBuyPage() || candidates.empty()) return;
  const int price = GetUnlockGoldNeed();
  if (PlayerData.Player_Gold < static_cast<float>(price)) {
    Play(goldNeedTextAnimator, "TextFlash");
    PlaySound(GetWorld(), "SE_Wrong", 5);
    return;
  }
  PlayerData.AddGold(static_cast<float>(-price));
  if (onGoldChanged) onGoldChanged();
  const int pick = RunRandom(GetEngine(), RunStream::Shop).Range(0, static_cast<int>(candidates.size()));
  const std::string& page = candidates[static_cast<std::size_t>(pick)];
  PlayerData.PlayerSystem_OwnedBookSkillID.push_back(page);
  PlayerData.SaveData();
  // The price and the page count around the reveal show the gold and pages as they now are.
  RefreshInf();
  Show(unlockPageWindowObj, true);
  SetLabelText(unlockSkillPageInfText, PageText(page));
  Show(yesButtonObj, false);
  Play(unlockSkillPageAnimator, "UnlockSkillPage");
  PlaySound(GetWorld(), "SE_Victory", 6);
  PlayerData.AchievementTrigger("UnlockBookSkill");
}

void ChangeSkillBookWindow::Update(float) {
  SceneObject* reveal = unlockPageWindowObj.Get();
  SceneObject* yes = yesButtonObj.Get();
  if (!reveal || !reveal->ActiveSelf() || !yes || yes->ActiveSelf()) return;
  const Animator* animator = unlockSkillPageAnimator ? unlockSkillPageAnimator->Get<Animator>() : nullptr;
  // With no animator the button appears at once, so the player is not left on a reveal that cannot
  // be closed.
  if (!animator || !animator->IsPlaying()) ShowYesButton();
}

void ChangeSkillBookWindow::ShowYesButton() { Show(yesButtonObj, true); }

void ChangeSkillBookWindow::CloseUnlockPageWindow() {
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->ButtonSE();
  Show(unlockPageWindowObj, false);
  // Rebuilds the list and the buy section from the profile once the reveal is hidden.
  RefreshInf();
}

}  // namespace orb
