// The title screen's word about the profile when it could not be opened as usual: moved aside, read-only, left
// alone, or held by another running copy of the game (which the player may wait for, or play on without saving).
#pragma once

#include <string>

#include "kit/GameWindow.h"
#include "platform/ObjectRef.h"
#include "platform/Store.h"

namespace orb {

class StoreNoticeWindow : public GameWindow {
 public:
  static constexpr const char* kName = "StoreNoticeWindow";
  std::string_view WindowName() const override { return kName; }

  ObjectRef body;         // what shows while the notice is open; the window's own object stays active
  ObjectRef text;         // the notice's label
  ObjectRef okButton;     // "我知道了": every notice but the held profile's
  ObjectRef playButton;   // the held profile's "不保存，继续游戏"
  ObjectRef waitButton;   // the held profile's "等待"

  // What the player is told about this notice; empty for none.
  static std::string NoticeText(const StoreNotice& notice);

  // Shows the store's notice the first time a title screen starts in the process.
  void OnStart() override;
  // Closes the notice; with a held profile the session goes on without saving.
  void CloseWindow() override;
  // Waits for the other copy to let the profile go, then reads it anew and starts the title screen again.
  void WaitForProfile();

 private:
  void TryTakeOver();
  void Show(const StoreNotice& notice);
  bool waiting_ = false;
};

}  // namespace orb
