// The in-memory typed map behind every store; the SQLite store builds on it and learns of changes through its hooks.
#pragma once

#include <map>
#include <string>

#include "platform/Store.h"

namespace orb {

class MemoryStore : public Store {
 public:
  bool Has(const std::string& key) const final;
  int GetInt(const std::string& key, int fallback = 0) const final;
  float GetFloat(const std::string& key, float fallback = 0.0f) const final;
  std::string GetString(const std::string& key, const std::string& fallback = "") const final;
  void SetInt(const std::string& key, int value) final;
  void SetFloat(const std::string& key, float value) final;
  void SetString(const std::string& key, const std::string& value) final;
  void DeleteKey(const std::string& key) final;
  void DeleteAll() final;
  std::map<std::string, StoreValue> Snapshot() const final { return values_; }
  bool Flush() override { return true; }

 protected:
  const std::map<std::string, StoreValue>& Values() const { return values_; }
  // Puts a value that is already saved (read back from a file), so it does not count as a change.
  void Restore(const std::string& key, StoreValue value) { values_[key] = std::move(value); }
  // Called after a key's value or type changed, or the key was deleted.
  virtual void OnKeyChanged(const std::string& /*key*/) {}
  virtual void OnAllDeleted() {}

 private:
  void Put(const std::string& key, StoreValue value);
  template <typename T>
  T Get(const std::string& key, T fallback) const;

  std::map<std::string, StoreValue> values_;
};

}  // namespace orb
