#include "kit/ConfirmationWindow.h"

#include <map>
#include <utility>

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/LabelText.h"
#include "kit/MusicControl.h"

namespace orb {

const std::string& ConfirmationWindow::QuestionText(const std::string& type) {
  static const std::map<std::string, std::string> texts = {
      {"DeleteData", "确定重置所有游戏数据吗？\n<size=38>（这将清除所有游戏进度）</size>"},
      {"SkipGetSkill", "确认放弃本次技能选择吗？\n<size=38>（这将浪费一次获得技能的机会）</size>"},
      {"LastGameLoad", "有之前未完成的游戏进度，\n要继续该进度吗？"},
      {"ResetThisGame", "要重新开始新一局游戏吗？\n<size=34>（之前的进度会被新一局游戏覆盖）</size>"},
      {"Restart", "要重新开始本局游戏吗？\n<size=34>（本局进度将被新一局游戏覆盖）</size>"},
      {"BackToTitle", "要返回标题界面吗？\n<size=32>（游戏进度已保存，继续时从当前位置开始）</size>"},
  };
  static const std::string none;
  const auto it = texts.find(type);
  return it == texts.end() ? none : it->second;
}

ConfirmationWindow* ConfirmationWindow::Find(World& world) {
  SceneObject* o = world.Find("ConfirmationWindow");
  return o ? o->Get<ConfirmationWindow>() : nullptr;
}

bool ConfirmationWindow::IsOpen() const { return body && body->ActiveSelf(); }

void ConfirmationWindow::OpenWindow(const std::string& type, std::function<void()> onYes, std::function<void()> onNo) {
  windowType = type;
  if (const std::string& text = QuestionText(type); !text.empty()) SetLabelText(contentText, text);
  onYes_ = std::move(onYes);
  onNo_ = std::move(onNo);
  if (body) body->SetActive(true);
  MarkOpen();
}

void ConfirmationWindow::Hide() {
  if (body) body->SetActive(false);
  MarkClosed();
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->ButtonSE();
}

void ConfirmationWindow::YesButton() { Answer(onYes_, onNo_); }

void ConfirmationWindow::CloseWindow() { Answer(onNo_, onYes_); }

void ConfirmationWindow::Answer(std::function<void()>& chosen, std::function<void()>& other) {
  if (!IsOpen()) return;
  // Both are taken before the window hides, so an answer that asks a new question keeps its own.
  const std::function<void()> answer = std::exchange(chosen, {});
  other = {};
  Hide();
  if (answer) answer();
}

}  // namespace orb
