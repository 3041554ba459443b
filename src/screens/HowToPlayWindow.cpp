#include "screens/HowToPlayWindow.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/SceneObject.h"
#include "kit/LabelText.h"
#include "kit/ScreenLooks.h"
#include "state/PlayerData.h"

namespace orb {

void HowToPlayWindow::OpenWindow() {
  Owner().SetActive(true);
  RefreshInf();
  MarkOpen();
}

void HowToPlayWindow::CloseWindow() {
  MarkClosed();
  Owner().SetActive(false);
}

void HowToPlayWindow::RefreshInf() {
  SetLabelText(pageText, std::to_string(nowPage + 1) + " / " + std::to_string(maxPage));
  // Both buttons are enabled first, so leaving an end page brings its button back. With three
  // pages, page index 2 disables only the next button.
  SetButtonLook(lastButton, buttonImg[0], true);
  SetButtonLook(nextButton, buttonImg[2], true);
  if (nowPage <= 0)
    SetButtonLook(lastButton, buttonImg[1], false);
  else if (nowPage >= maxPage - 1)
    SetButtonLook(nextButton, buttonImg[3], false);
  for (size_t i = 0; i < PageContent.size(); ++i)
    if (SceneObject* page = PageContent[i].Get()) page->SetActive(static_cast<int>(i) == nowPage);
}

void HowToPlayWindow::NextPage() {
  // Clamped, so a press on the last page changes nothing.
  nowPage = std::min(nowPage + 1, maxPage - 1);
  RefreshInf();
}

void HowToPlayWindow::LastPage() {
  nowPage = std::max(nowPage - 1, 0);
  RefreshInf();
}

}  // namespace orb
