// The store kept in the browser (the page's local storage): the profile and the run save survive a reload or a
// closed tab. A browser that refuses it (private mode, quota) is told to the player once; the game goes on in memory.
#pragma once

#include <string>

#include "platform/MemoryStore.h"

namespace orb {

class WebStore final : public MemoryStore {
 public:
  // Reads what was saved under this key; unreadable saved text is reported and a fresh store begun.
  explicit WebStore(std::string key);
  // Writes every value; false when the browser refuses (reported on screen the first time) or another tab holds
  // the profile (web/profile-lock.js).
  bool Flush() override;
  StoreNotice Notice() const override;
  // Once the other tab has closed: the profile read anew, and this tab its writer.
  bool TakeOver() override;

 private:
  void OnKeyChanged(const std::string&) override { dirty_ = true; }
  void OnAllDeleted() override { dirty_ = true; }
  void Load();
  void ReportRefusal();

  std::string key_;
  bool reported_ = false;
  bool dirty_ = false;
  bool heldElsewhere_ = false;
};

}  // namespace orb
