// The store kept in an SQLite file: values live in memory and Flush writes the keys changed since the last flush.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/MemoryStore.h"

namespace orb {

class SqliteStore final : public MemoryStore {
 public:
  // Opens or creates the file (see OpenSqliteStore in Store.h): a damaged store is moved aside and a fresh one begun;
  // a file of someone else's given by the player throws StoreRefused. When the file cannot be opened at all the store
  // still works in memory, and each Flush tries to open it again.
  SqliteStore(std::string path, bool givenByPlayer);
  ~SqliteStore() override;
  bool Flush() override;
  StoreNotice Notice() const override { return notice_; }
  bool TakeOver() override;

 private:
  struct Connection;
  void OnKeyChanged(const std::string& key) override;
  void OnAllDeleted() override;
  // Takes the profile's one-writer lock; false while another process holds it.
  bool TakeLock();
  void OpenOrMoveAside();
  void Open();
  // Reads the file without writing it, for a session that cannot write it (why: the notice's reason).
  void Read(const std::string& whyNotWritten, int systemError);
  bool HasPendingChanges() const { return deleteAll_ || !changed_.empty(); }
  void WritePendingChanges();

  std::string path_;
  bool givenByPlayer_ = false;
  std::unique_ptr<Connection> connection_;
  // Keys to write at the next flush: upserted when the key has a value, deleted when it has none.
  std::set<std::string> changed_;
  bool deleteAll_ = false;
  int lockFd_ = -1;
  StoreNotice notice_;
};

}  // namespace orb
