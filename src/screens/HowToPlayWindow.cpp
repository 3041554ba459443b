#include "screens/HowToPlayWindow.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "screens/LabelText.h"
#include "state/PlayerData.h"

namespace orb {

namespace {
void SetLook(const ObjectRef& button, const std::string& sprite, bool enabled) {
  SceneObject* o = button.Get();
  if (!o) return;
  if (Image* image = o->Get<Image>()) image->sprite = sprite;
  if (Button* b = o->Get<Button>()) b->interactable = enabled;
}
}  // namespace

void HowToPlayWindow::OpenWindow() {
  Owner().SetActive(true);
  PlayerData.System_IsWindowOpen = true;
  RefreshInf();
  MarkOpen();
}

void HowToPlayWindow::CloseWindow() {
  MarkClosed();
  Owner().SetActive(false);
  PlayerData.System_IsWindowOpen = false;
}

void HowToPlayWindow::RefreshInf() {
  SetLabelText(pageText, std::to_string(nowPage + 1) + " / " + std::to_string(maxPage));
  SetLook(lastButton, buttonImg[0], true);
  SetLook(nextButton, buttonImg[2], true);
  if (nowPage <= 0)
    SetLook(lastButton, buttonImg[1], false);
  else if (nowPage >= maxPage - 1)
    SetLook(nextButton, buttonImg[3], false);
  for (size_t i = 0; i < PageContent.size(); ++i)
    if (SceneObject* page = PageContent[i].Get()) page->SetActive(static_cast<int>(i) == nowPage);
}

void HowToPlayWindow::NextPage() {
  nowPage = std::min(nowPage + 1, maxPage - 1);
  RefreshInf();
}

void HowToPlayWindow::LastPage() {
  nowPage = std::max(nowPage - 1, 0);
  RefreshInf();
}

}  // namespace orb
