// The typed key-value store the profile and the run save live in: integers, floats and texts by key.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace orb {

using StoreValue = std::variant<int, float, std::string>;

// What the player should be told about the store as the session found it: nothing when it opened as usual.
struct StoreNotice {
  enum class Kind {
    kNone,
    kMovedAside,     // the file could not be read: it was moved to movedTo and a fresh store began
    kReadOnly,       // the file was read, but this session cannot write it: nothing it earns is saved
    kUnopenable,     // the file can be neither read nor written and was left as it is: nothing is saved
    kHeldElsewhere,  // another running copy of the game is the profile's writer: read, but nothing is saved
  };
  Kind kind = Kind::kNone;
  std::string path;     // the store's file
  std::string movedTo;  // kMovedAside: where the old file went
  std::string reason;   // why, in SQLite's and the system's words, for the log
  int systemError = 0;  // the system's error number behind it (errno), 0 when none is known
};

class Store {
 public:
  virtual ~Store() = default;
  virtual bool Has(const std::string& key) const = 0;
  // A key that holds a value of another type reads as the default.
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  // Setting a key replaces its value and its type.
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Every key with its value, in key order: the headless dump and the profile export read the whole store.
  virtual std::map<std::string, StoreValue> Snapshot() const = 0;
  // Makes every change so far durable; false (with a log line) when the disk refused or the session cannot save.
  virtual bool Flush() = 0;
  // How the store was found when the session opened it (or took it over).
  virtual StoreNotice Notice() const { return {}; }
  // For a store another copy of the game holds: tries again to become its writer. True when this session now is
  // (everything is read anew from the file, the other copy's last saves included); false while the other copy runs.
  virtual bool TakeOver() { return true; }
};

// A store that lives only as long as the process: tests and the headless face without --store.
std::unique_ptr<Store> MakeMemoryStore();

// A file named as the store that is no store of this game (a text file, a folder, another program's database): it
// is left exactly as it was. The message names the file and why.
class StoreRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A store in an SQLite file. A file that was a store of ours and cannot be read any more is moved aside (renamed
// with a timestamp) and a fresh store is begun, so the game always starts. A file the player named (givenByPlayer)
// that is no store of ours throws StoreRefused instead; in the game's own folder anything unreadable is moved aside.
// One process at a time writes a store file: the one that holds the exclusive lock on PATH.lock beside it, which
// the system lets go of when the process ends, however it ends. A store another process holds is read but not
// written (StoreNotice::kHeldElsewhere). A file that can be read but not written (a read-only folder or file, a
// full disk) is read and not written (kReadOnly); one that can be neither (no permission) is left alone
// (kUnopenable). In those two cases every flush tries again to open the file for writing.
std::unique_ptr<Store> OpenSqliteStore(const std::string& path, bool givenByPlayer = false);

// Where the game keeps its store: $ORBSIEGE_STORE, else $XDG_DATA_HOME/orbsiege/profile.db,
// else ~/.local/share/orbsiege/profile.db.
std::string DefaultStorePath();

// The store a native session asks for: the path given (":memory:" for none), else $ORBSIEGE_STORE, else the default
// path for a session that keeps the profile; a session that keeps none unless told (headless) gets a memory store.
// A path given or set in $ORBSIEGE_STORE is the player's: StoreRefused when it is no store of ours.
std::unique_ptr<Store> OpenSessionStore(const std::string& requested, bool keepsProfile);

}  // namespace orb
