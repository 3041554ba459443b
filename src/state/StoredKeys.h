// The one table of the keys the game keeps in its store: type, range or list shape, cross-key rule, record field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/Store.h"
#include "state/PlayerDataFields.h"

namespace orb {

class PlayerDataRecord;

// The profile writer (SaveData), the profile reader (LoadData), the size measure, the export and import of a
// profile and the range checks all read this table; a key is added here and nowhere else.
struct StoredKey {
  // The alternatives of StoreValue, in its order.
  enum Type : std::size_t { kInt = 0, kFloat = 1, kText = 2 };
  // Which part of the store writes the key: SaveData, or only the run save (state/RunSave.h).
  enum class Owner { kProfile, kSavedRun };
  // What every entry of a list must name. A list of any length may also hold "", as one written empty reads back.
  // kWholeNumber: a whole number within the key's low and high.
  enum class Entry { kAny, kSkill, kSkillOrNull, kAchievement, kWholeNumber };

  // A text that holds a list of entries joined by one separator.
  struct List {
    char separator = ',';
    // The number of entries it must hold; 0 for any number.
    std::size_t count = 0;
    Entry entries = Entry::kAny;
    // No entry twice ("Null" and "" excepted: they mark an empty slot or list).
    bool unique = false;
    // A list written empty holds the single word "Null"; reading drops it.
    bool nullMeansEmpty = false;
  };

  // The record's field a profile key holds; none for the saved run's keys and for "HaveData", whose presence
  // alone says that a profile was written.
  using Field = std::variant<std::monostate, float PlayerDataRecord::*, int32_t PlayerDataRecord::*,
                             bool PlayerDataRecord::*, std::string PlayerDataRecord::*,
                             std::vector<std::string> PlayerDataRecord::*,
                             TextArray<5> PlayerDataRecord::*, IntArray<kChaosLevels> PlayerDataRecord::*>;

  std::string name{};
  Type type = kText;
  Owner owner = Owner::kProfile;
  Field field{};
  // Numbers, and the entries of a list of whole numbers: the values the game ever writes; whole for a float that
  // only ever holds whole amounts.
  double low = 0;
  double high = 0;
  bool whole = false;
  // Texts: the most bytes one may hold. Far beyond what play writes (the whole store is measured against 20480
  // bytes), and a text beyond it was written by no game: it could only make loading slow and the store huge.
  std::size_t maxBytes = 65536;
  // Texts: a day as the clock writes it ("yyyy/MM/dd"), or "" for none.
  bool isDay = false;
  // Texts: the list it holds, when it is one.
  bool isList = false;
  List list{};
  // Read when the key is missing or its value is damaged. "HaveData" writes it as its mark.
  StoreValue fallback{};
  // Cross-key rules, by the other key's name ("" for none): the list holds as many entries as that one, or
  // only entries ("Null" excepted) that one holds.
  std::string sameCountAs{};
  std::string entriesWithin{};
  // Counted by the size measure (PlayerDataRecord::StoreSize); keys that came later were never counted.
  bool measured = false;
};

// The profile's keys in the order SaveData writes them, then the saved run's.
const std::vector<StoredKey>& StoredKeys();
const StoredKey* FindStoredKey(const std::string& name);

// Why the value cannot be the key's: of another type, not a finite number, out of range or not whole, a text longer
// than the key's bound. "" when it can. A list's shape is checked apart, since the profile reader repairs most lists instead of dropping them.
std::string StoredValueProblem(const StoredKey& key, const StoreValue& value);

// Why the text cannot be the list of the key: the wrong number of entries, an entry the tables lack, an entry
// twice. "" when it can, and for a key that holds no list.
std::string StoredListProblem(const StoredKey& key, const std::string& text);

// Why the key's list breaks its cross-key rule, given the entries of each list: as the record holds them, or as
// the values of one store or document hold them (a key missing there reads as its fallback, "Null" dropped where
// the list says so). "" when it keeps it, and for a key without one.
std::string CrossKeyProblem(const StoredKey& key,
                            const std::function<std::vector<std::string>(const StoredKey&)>& entriesOf);
std::string CrossKeyProblem(const StoredKey& key, const std::map<std::string, StoreValue>& values);

}  // namespace orb
