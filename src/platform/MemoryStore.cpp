/*
 * Keeps typed values in a map and tells subclasses about changes through two hooks. The typed
 * getters all go through Get and the setters through Put, so type checks and change detection each
 * live in one place.
 */
#include "platform/MemoryStore.h"

#include <memory>

namespace orb {

bool MemoryStore::Has(const std::string& key) const { return values_.contains(key); }

template <typename T>
T MemoryStore::Get(const std::string& key, T fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // A key held under another type reads as the fallback, with no conversion: GetFloat on a stored
  // int returns the fallback.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : fallback;
}

int MemoryStore::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }
float MemoryStore::GetFloat(const std::string& key, float fallback) const { return Get(key, fallback); }
std::string MemoryStore::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void MemoryStore::SetInt(const std::string& key, int value) { Put(key, value); }
void MemoryStore::SetFloat(const std::string& key, float value) { Put(key, value); }
void MemoryStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

// Writing the value a key already holds is no change, so the game may set keys freely without growing a flush.
void MemoryStore::Put(const std::string& key, StoreValue value) {
  const auto [it, inserted] = values_.try_emplace(key, value);
  if (!inserted) {
    // The comparison covers the type too, so replacing int 1 with float 1 counts as a change.
    if (it->second == value) return;
    it->second = std::move(value);
  }
  OnKeyChanged(key);
}

void MemoryStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) OnKeyChanged(key);
}

void MemoryStore::DeleteAll() {
  // The hook runs after the map is emptied, even if it already was empty.
  values_.clear();
  OnAllDeleted();
}

std::unique_ptr<Store> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace orb
