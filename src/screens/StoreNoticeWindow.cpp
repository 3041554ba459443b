#include "screens/StoreNoticeWindow.h"

#include <cerrno>

#include <fmt/format.h>

#include "kit/LabelText.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

constexpr float kWaitCheckSeconds = 1;

// Once a process: a title screen started again (after a run, or after waiting) does not repeat it.
bool noticeShown = false;

// The system's reason in the player's words.
std::string ReasonText(const StoreNotice& notice) {
  switch (notice.systemError) {
    case EACCES:
    case EPERM: return "没有读写该文件或文件夹的权限";
    case EROFS: return "文件系统是只读的";
    case ENOSPC: return "磁盘空间已满";
    case EFBIG: return "超出了文件大小的限制";
    case EISDIR: return "该位置是一个文件夹";
    case 0: return notice.kind == StoreNotice::Kind::kMovedAside ? "文件已损坏或格式无法识别" : "无法写入该文件";
    default: return fmt::format("系统错误 {}", notice.systemError);
  }
}

}  // namespace

std::string StoreNoticeWindow::NoticeText(const StoreNotice& notice) {
  switch (notice.kind) {
    case StoreNotice::Kind::kNone: return "";
    case StoreNotice::Kind::kMovedAside:
      return fmt::format("存档文件无法读取，已从新的存档开始。\n<size=32>原因：{}\n原文件已移至：\n{}</size>",
                         ReasonText(notice), notice.movedTo);
    case StoreNotice::Kind::kReadOnly:
      return fmt::format("存档已读出，但无法写入：\n本次游戏的进度不会被保存。\n<size=32>原因：{}\n存档：\n{}</size>",
                         ReasonText(notice), notice.path);
    case StoreNotice::Kind::kUnopenable:
      return fmt::format("存档文件无法打开，已原样保留：\n本次游戏的进度不会被保存。\n<size=32>原因：{}\n存档：\n{}</size>",
                         ReasonText(notice), notice.path);
    case StoreNotice::Kind::kHeldElsewhere:
      return fmt::format("存档正在另一个游戏窗口中使用。\n可以不保存进度继续游戏，\n或等待那个窗口关闭。\n<size=32>存档：\n{}</size>",
                         notice.path);
  }
  return "";
}

void StoreNoticeWindow::OnStart() {
  if (noticeShown) return;
  noticeShown = true;
  const StoreNotice notice = GetEngine().GetStore().Notice();
  if (notice.kind != StoreNotice::Kind::kNone) Show(notice);
}

void StoreNoticeWindow::Show(const StoreNotice& notice) {
  SetLabelText(text, NoticeText(notice));
  const bool held = notice.kind == StoreNotice::Kind::kHeldElsewhere;
  if (okButton) okButton->SetActive(!held);
  if (playButton) playButton->SetActive(held);
  if (waitButton) waitButton->SetActive(held);
  if (body) body->SetActive(true);
  MarkOpen();
}

void StoreNoticeWindow::CloseWindow() {
  waiting_ = false;
  StopAllRoutines();
  MarkClosed();
  if (body) body->SetActive(false);
}

void StoreNoticeWindow::WaitForProfile() {
  if (waiting_) return;
  waiting_ = true;
  SetLabelText(text, "正在等待另一个游戏窗口关闭存档……\n<size=32>关闭那个窗口后，这里会读出最新的存档。</size>");
  if (waitButton) waitButton->SetActive(false);
  TryTakeOver();
}

void StoreNoticeWindow::TryTakeOver() {
  if (!waiting_) return;
  if (!GetEngine().GetStore().TakeOver()) {
    Wait(kWaitCheckSeconds, [this] { TryTakeOver(); });
    return;
  }
  Log::Info("the profile is free again: read anew");
  PlayerData.System_IsGameStart = true;
  PlayerData.LoadDataOnce();
  GetEngine().ReloadScene();
}

}  // namespace orb
