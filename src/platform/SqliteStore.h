// The store kept in an SQLite file: values live in memory and Flush writes the keys changed since the last flush.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/MemoryStore.h"

namespace orb {

class SqliteStore final : public MemoryStore {
 public:
  // Opens or creates the file; a file that is not a readable store is moved aside and a fresh one begun. When the
  // file cannot be opened at all the store still works in memory, and Flush reports the failure.
  explicit SqliteStore(std::string path);
  ~SqliteStore() override;
  bool Flush() override;

 private:
  struct Connection;
  void OnKeyChanged(const std::string& key) override;
  void OnAllDeleted() override;
  void Open();
  bool HasPendingChanges() const { return deleteAll_ || !changed_.empty(); }
  void WritePendingChanges();

  std::string path_;
  std::unique_ptr<Connection> connection_;
  // Keys to write at the next flush: upserted when the key has a value, deleted when it has none.
  std::set<std::string> changed_;
  bool deleteAll_ = false;
};

}  // namespace orb
