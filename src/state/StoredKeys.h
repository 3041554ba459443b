// Every key the game keeps in its store, with the type and the range of what it may hold.
#pragma once

#include <string>
#include <vector>

#include "platform/Store.h"

namespace orb {

struct StoredKey {
  std::string name;
  // The alternative of StoreValue the key holds: 0 an integer, 1 a float, 2 a text.
  std::size_t type;
  // For numbers, the values the game ever writes.
  double low = 0;
  double high = 0;
};

// The profile's keys and the saved run's, in the order the profile lists them.
const std::vector<StoredKey>& StoredKeys();
const StoredKey* FindStoredKey(const std::string& name);

// Why the value cannot be the key's: of another type, not a finite number or out of range; "" when it can.
std::string StoredValueProblem(const StoredKey& key, const StoreValue& value);

// Why the text cannot be the equipped book slots: five entries joined by ",", each "Null" or a skill of the table.
std::string EquippedBooksProblem(const std::string& text);

}  // namespace orb
