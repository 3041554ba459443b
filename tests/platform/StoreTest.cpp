#include "platform/Store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "platform/Log.h"
#include "support/TempFolder.h"

namespace orb {
namespace {

namespace fs = std::filesystem;

using test::TempFolder;

// A file that cannot be opened reads as an empty string, so comparing contents does not prove that
// the file exists.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // caller opens the path. Old content is replaced, but missing folders are not created.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Returns paths in no particular order, and throws if the folder does not exist.
std::vector<fs::path> CorruptFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Journal files moved along with a database share its new name plus a suffix, so they are left
    // out to count each moved store once.
    if (name.starts_with("profile.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Every behaviour that does not depend on the file is checked on both stores.
struct MemoryFactory {
  // Takes the folder only to match the signature of the other factory.
  static std::unique_ptr<Store> Make(const TempFolder&) { return MakeMemoryStore(); }
};
struct SqliteFactory {
  static std::unique_ptr<Store> Make(const TempFolder& folder) {
    return OpenSqliteStore((folder.Path() / "profile.db").string());
  }
};

template <typename Factory>
class AnyStoreTest : public testing::Test {
 protected:
  // Must stay above store_: members are initialised in this order, and Make needs the folder.
  // Destruction runs in reverse, so the store closes first.
  TempFolder folder_{testing::TempDir(), "orbstore"};
  std::unique_ptr<Store> store_ = Factory::Make(folder_);
};

using Factories = testing::Types<MemoryFactory, SqliteFactory>;
TYPED_TEST_SUITE(AnyStoreTest, Factories);

// Reading a key as another type gives the caller's fallback and never converts: 0.35 read as an
// int gives 7, not 0.
TYPED_TEST(AnyStoreTest, RoundTripsEachTypeAndReadsOtherTypesAsFallback) {
  Store& store = *this->store_;
  store.SetInt("gold", -42);
  store.SetFloat("volume", 0.35f);
  store.SetString("name", "火球术");
  EXPECT_EQ(store.GetInt("gold"), -42);
  EXPECT_EQ(store.GetFloat("volume"), 0.35f);
  EXPECT_EQ(store.GetString("name"), "火球术");
  EXPECT_EQ(store.GetFloat("gold", 9.0f), 9.0f);
  EXPECT_EQ(store.GetString("gold", "none"), "none");
  EXPECT_EQ(store.GetInt("volume", 7), 7);
  EXPECT_EQ(store.GetInt("name", 7), 7);
  EXPECT_EQ(store.GetInt("missing", 3), 3);
  EXPECT_FALSE(store.Has("missing"));
}

// A key holds one value of one type. The string "5" is not parsed when read as an int, so the
// fallback -1 comes back.
TYPED_TEST(AnyStoreTest, SettingAnotherTypeReplacesTheValue) {
  Store& store = *this->store_;
  store.SetInt("slot", 5);
  store.SetString("slot", "5");
  EXPECT_EQ(store.GetInt("slot", -1), -1);
  EXPECT_EQ(store.GetString("slot"), "5");
  store.SetFloat("slot", 5.0f);
  EXPECT_EQ(store.GetString("slot", "gone"), "gone");
  EXPECT_EQ(store.GetFloat("slot"), 5.0f);
}

TYPED_TEST(AnyStoreTest, DeleteKeyAndDeleteAll) {
  Store& store = *this->store_;
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.DeleteKey("a");
  // Deleting a key that was never set does nothing.
  store.DeleteKey("never-set");
  EXPECT_FALSE(store.Has("a"));
  EXPECT_TRUE(store.Has("b"));
  store.DeleteAll();
  EXPECT_FALSE(store.Has("b"));
  EXPECT_TRUE(store.Flush());
}

class SqliteStoreTest : public testing::Test {
 protected:
  // Keeps messages from an earlier test from satisfying, or breaking, the log checks.
  void SetUp() override { Log::ClearRecent(); }
  std::unique_ptr<Store> Open() const { return OpenSqliteStore(path_.string()); }

  TempFolder folder_{testing::TempDir(), "orbstore"};
  // Neither "saves" nor "nested" exists yet, so opening the store has to create both. Built from
  // folder_, so it must be declared after it.
  fs::path path_ = folder_.Path() / "saves" / "nested" / "profile.db";
};

TEST_F(SqliteStoreTest, ValuesSurviveReopenWithTheirTypes) {
  // The explicit length keeps the NUL and the 'b'; built from the bare literal the string would
  // end after 'a'.
  const std::string withNul("a\0b", 3);
  {
    auto store = Open();
    store->SetInt("min", INT_MIN);
    store->SetInt("max", INT_MAX);
    store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store->SetFloat("third", 1.0f / 3.0f);
    store->SetFloat("infinite", -std::numeric_limits<float>::infinity());
    // SQLite turns a bound NaN into NULL, so the store has to bring it back as a NaN by its own
    // means.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetString("name", "元素球阵");
    store->SetString("empty", "");
    store->SetString("nul", withNul);
    // Two types under one key within a single flush: the later one must win, and the text must not
    // linger beside it.
    store->SetString("changes type", "text");
    store->SetInt("changes type", 8);
    ASSERT_TRUE(store->Flush());
  }
  EXPECT_TRUE(fs::exists(path_));
  auto store = Open();
  EXPECT_EQ(store->GetInt("min"), INT_MIN);
  EXPECT_EQ(store->GetInt("max"), INT_MAX);
  EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store->GetFloat("third"), 1.0f / 3.0f);
  EXPECT_EQ(store->GetFloat("infinite"), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->GetString("name"), "元素球阵");
  // Has is what tells a stored empty string from a key that is absent.
  EXPECT_TRUE(store->Has("empty"));
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_EQ(store->GetInt("changes type"), 8);
  EXPECT_EQ(store->GetString("changes type", "fallback"), "fallback");
  EXPECT_FALSE(Log::Contains("[error]"));
}

// Closing a store does not flush it. The pending overwrite and the pending deletion are dropped
// just like the new key.
TEST_F(SqliteStoreTest, ChangesAfterTheLastFlushAreLostOnReopen) {
  {
    auto store = Open();
    store->SetInt("kept", 1);
    store->SetInt("overwritten", 1);
    ASSERT_TRUE(store->Flush());
    store->SetInt("lost", 2);
    store->SetInt("overwritten", 2);
    store->DeleteKey("kept");
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("kept"), 1);
  EXPECT_EQ(store->GetInt("overwritten"), 1);
  EXPECT_FALSE(store->Has("lost"));
}

// The child dies with its connection open, leaving the journal behind as a crash would.
TEST_F(SqliteStoreTest, ProcessKilledBetweenFlushesKeepsWhatWasFlushed) {
  // The child runs on a copy of this test's state, so it must never return into the test runner;
  // it leaves through _exit or SIGKILL.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = Open();
    store->SetInt("flushed", 1);
    store->SetString("text", "已保存");
    // A normal exit makes WIFSIGNALED false in the parent, which is how a failed flush in the
    // child shows up.
    if (!store->Flush()) _exit(1);
    store->SetInt("flushed", 2);
    store->SetInt("unflushed", 3);
    // SIGKILL cannot be caught, so no destructor runs and SQLite gets no chance to fold the
    // journal into the database.
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  // Shows that the flushed data still needs the journal, so the reopen below really exercises
  // recovery.
  ASSERT_TRUE(fs::exists(path_.string() + "-wal"));

  auto store = Open();
  EXPECT_EQ(store->GetInt("flushed"), 1);
  EXPECT_EQ(store->GetString("text"), "已保存");
  EXPECT_FALSE(store->Has("unflushed"));
  // Recovering from a journal must not be mistaken for corruption.
  EXPECT_TRUE(CorruptFiles(path_.parent_path()).empty());
}

TEST_F(SqliteStoreTest, DeletionsSurviveReopen) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Flush());
    // Deletes a row that an earlier flush already wrote, so the deletion itself has to reach the
    // file.
    store->DeleteKey("a");
    ASSERT_TRUE(store->Flush());
  }
  {
    auto store = Open();
    EXPECT_FALSE(store->Has("a"));
    EXPECT_TRUE(store->Has("b"));
    // Both changes go out in one flush and their order counts: a DeleteAll applied last would also
    // remove "after".
    store->DeleteAll();
    store->SetInt("after", 4);
    ASSERT_TRUE(store->Flush());
  }
  auto store = Open();
  EXPECT_FALSE(store->Has("b"));
  EXPECT_FALSE(store->Has("c"));
  EXPECT_EQ(store->GetInt("after"), 4);
}

TEST_F(SqliteStoreTest, KeysAreStoredLiterally) {
  // Quotes and SQL text would break a statement built by pasting keys in, and % _ * would act as
  // wildcards in a pattern match. The empty key is valid too.
  const std::string keys[] = {"it's", "\"quoted\"", "x'); DROP TABLE kv; --", "a%_*", ""};
  {
    auto store = Open();
    for (const std::string& key : keys) store->SetString(key, key);
    ASSERT_TRUE(store->Flush());
  }
  auto store = Open();
  // Each value equals its key, so rows that were mixed up would show.
  for (const std::string& key : keys) EXPECT_EQ(store->GetString(key, "missing"), key) << key;
  EXPECT_FALSE(store->Has("x"));
}

TEST_F(SqliteStoreTest, RefusedFlushKeepsChangesForTheNextOne) {
  auto store = Open();
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Flush());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, so the store can still read but its flush cannot
  // write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->SetInt("a", 2);
  store->SetString("b", "pending");
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(Log::Contains("flush failed"));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Nothing is set again here: both changes must still be pending from the refused flush.
  EXPECT_TRUE(store->Flush());
  // Closes the store before the reopen, so the values below come from the file and not from
  // memory.
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("a"), 2);
  EXPECT_EQ(store->GetString("b"), "pending");
}

// Each case makes a file that is not a readable store; the function returns the bytes it wrote.
std::string Garbage(const fs::path& path) {
  std::string bytes;
  // A fixed pattern, the same on every call. It begins with byte 3, so it cannot pass for the
  // header text of an SQLite file.
  for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>(i * 7 + 3));
  WriteBytes(path, bytes);
  return bytes;
}

std::string DatabaseWith(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // Read only after the close, when SQLite has finished writing, so the bytes can be compared with
  // the moved file later.
  return ReadBytes(path);
}

std::string DamagedPage(const fs::path& path) {
  {
    auto store = OpenSqliteStore(path.string());
    // At least 80,000 bytes of values spread over many pages, so the range overwritten below lies
    // inside the data.
    for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    store->Flush();
  }
  // The store went out of scope above; closing the last connection folds the journal into the main
  // file, so these bytes are the whole store.
  std::string bytes = ReadBytes(path);
  const size_t pageSize = 4096;
  // Overwrites bytes 4096 to 12287, the second and third pages. The first page, with the header
  // and table definition, stays intact, so the file can still be recognised as a store.
  for (size_t i = pageSize; i < 3 * pageSize && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
  WriteBytes(path, bytes);
  return bytes;
}

TEST_F(SqliteStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreBegins) {
  struct Case {
    const char* name;
    std::string (*make)(const fs::path&);
  };
  const Case cases[] = {
      {"garbage bytes", Garbage},
      {"damaged page", DamagedPage},
      {"other tables only", [](const fs::path& p) { return DatabaseWith(p, "CREATE TABLE scores(name TEXT)"); }},
      {"loose kv table",
       [](const fs::path& p) { return DatabaseWith(p, "CREATE TABLE kv(key TEXT PRIMARY KEY, value)"); }},
      {"kv of other columns",
       [](const fs::path& p) {
         return DatabaseWith(p, "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, ival INTEGER, rval REAL) STRICT, "
                                "WITHOUT ROWID");
       }},
      {"a schema format this SQLite does not know",
       [](const fs::path& p) {
         {
           auto store = OpenSqliteStore(p.string());
           store->SetInt("key0", 1);
           store->Flush();
         }
         std::string bytes = ReadBytes(p);
         bytes[47] = static_cast<char>(bytes[47] ^ 0x40);
         WriteBytes(p, bytes);
         return bytes;
       }},
      {"value of a wrong type",
       [](const fs::path& p) {
         return DatabaseWith(p,
                             "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, ival INTEGER, rval REAL, sval TEXT) "
                             "STRICT, WITHOUT ROWID; INSERT INTO kv VALUES('key0', 1, NULL, NULL, 'text')");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_.Path());
    fs::create_directories(path_.parent_path());
    Log::ClearRecent();
    const std::string bytes = c.make(path_);
    {
      auto store = Open();
      EXPECT_TRUE(Log::Contains("moved aside")) << (Log::Recent().empty() ? "" : Log::Recent().back());
      EXPECT_FALSE(store->Has("key0"));
      EXPECT_EQ(store->Notice().kind, StoreNotice::Kind::kMovedAside);
      const auto aside = CorruptFiles(path_.parent_path());
      EXPECT_TRUE(aside.size() == 1 && store->Notice().movedTo == aside[0].string());
      store->SetInt("fresh", 1);
      EXPECT_TRUE(store->Flush());
    }
    EXPECT_EQ(Open()->GetInt("fresh"), 1);
    const auto moved = CorruptFiles(path_.parent_path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadBytes(moved[0]) == bytes);
  }
}

// Both moves may fall within one second, so a name built from the time alone would collide and
// lose the first file.
TEST_F(SqliteStoreTest, SecondCorruptFileInTheSameSecondGetsItsOwnName) {
  fs::create_directories(path_.parent_path());
  Garbage(path_);
  // The temporary store closes at once, leaving a fresh database that the next line overwrites
  // with garbage.
  Open();
  // The suffix makes the second file differ from the first, since Garbage gives the same bytes
  // each time.
  const std::string second = Garbage(path_) + "second";
  WriteBytes(path_, second);
  Open();
  const auto moved = CorruptFiles(path_.parent_path());
  ASSERT_EQ(moved.size(), 2u);
  // Folder order is unspecified, so either entry may be the second file.
  EXPECT_TRUE(ReadBytes(moved[0]) == second || ReadBytes(moved[1]) == second);
}

// A journal left beside a corrupt file belongs to it: it must travel with it and not be replayed into the new store.
TEST_F(SqliteStoreTest, SideFilesMoveWithTheCorruptFile) {
  fs::create_directories(path_.parent_path());
  Garbage(path_);
  WriteBytes(path_.string() + "-wal", "old journal");
  Open()->SetInt("fresh", 1);
  const auto moved = CorruptFiles(path_.parent_path());
  ASSERT_EQ(moved.size(), 1u);
  // The journal takes the moved file's new name with "-wal" after it, so the pair still belongs
  // together.
  EXPECT_EQ(ReadBytes(moved[0].string() + "-wal"), "old journal");
  // Holds whether the new store has a journal of its own or none, as a missing file reads as
  // empty.
  EXPECT_NE(ReadBytes(path_.string() + "-wal"), "old journal");
}

TEST_F(SqliteStoreTest, StoreThatCannotBeOpenedStillRunsInMemory) {
  fs::create_directories(path_);  // a folder where the file should be
  auto store = Open();
  EXPECT_TRUE(Log::Contains("cannot be opened"));
  store->SetInt("a", 1);
  EXPECT_EQ(store->GetInt("a"), 1);
  // The false result is how a caller learns that the values live in memory only.
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(fs::is_directory(path_));
}

// A file the player names is moved aside only when it is a store of ours; anything else is refused untouched.
TEST_F(SqliteStoreTest, AFileThePlayerNamesIsUsedOnlyWhenItIsAStoreOfOurs) {
  struct Case {
    const char* name;
    std::string (*make)(const fs::path&);
    bool refused;
  };
  // The damaged store is accepted because its first page still identifies it; SQLite treats a
  // zero-length file as an empty database, so that one is usable too.
  const Case cases[] = {
      {"a text file", [](const fs::path& p) { WriteBytes(p, "my notes\n"); return ReadBytes(p); }, true},
      {"garbage bytes", Garbage, true},
      {"another program's database",
       [](const fs::path& p) { return DatabaseWith(p, "CREATE TABLE scores(name TEXT)"); }, true},
      {"a damaged store of ours", DamagedPage, false},
      {"an empty file", [](const fs::path& p) { WriteBytes(p, ""); return std::string(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_.Path());
    fs::create_directories(path_.parent_path());
    const std::string bytes = c.make(path_);
    if (c.refused) {
      // With true as the second argument the call throws where the default would move the file
      // aside and start afresh.
      EXPECT_THROW(OpenSqliteStore(path_.string(), true), StoreRefused);
      EXPECT_TRUE(ReadBytes(path_) == bytes) << "left exactly as it was";
      EXPECT_TRUE(CorruptFiles(path_.parent_path()).empty());
      // Even the check must leave nothing beside a file that was refused.
      EXPECT_FALSE(fs::exists(path_.string() + "-wal"));
    } else {
      auto store = OpenSqliteStore(path_.string(), true);
      store->SetInt("fresh", 1);
      EXPECT_TRUE(store->Flush());
    }
  }
  fs::remove_all(folder_.Path());
  fs::create_directories(path_);
  // Without the flag the same folder gives a store that runs in memory.
  EXPECT_THROW(OpenSqliteStore(path_.string(), true), StoreRefused) << "a folder";
}

TEST_F(SqliteStoreTest, AStoreThatCouldNotOpenOpensAtALaterFlush) {
  fs::create_directories(path_.parent_path());
  WriteBytes(path_.parent_path() / "blocker", "");
  const fs::path blocked = path_.parent_path() / "blocker" / "profile.db";  // its folder is a file for now
  auto store = OpenSqliteStore(blocked.string());
  store->SetInt("kept", 7);
  EXPECT_FALSE(store->Flush());
  fs::remove(path_.parent_path() / "blocker");
  store->SetString("later", "也保存");
  // This flush has to create the folder, open the file and write the value set before the failure
  // as well as the one set after it.
  EXPECT_TRUE(store->Flush());
  store.reset();
  store = OpenSqliteStore(blocked.string());
  EXPECT_EQ(store->GetInt("kept"), 7);
  EXPECT_EQ(store->GetString("later"), "也保存");
}

// One process writes a store at a time; the others read it and save nothing, until the writer ends, however it ends.
TEST_F(SqliteStoreTest, OneProcessAtATimeWritesAStoreAndADeadOneLetsGo) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    auto store = Open();
    store->SetInt("gold", 100);
    store->Flush();
    const char byte = 1;
    (void)!write(ready[1], &byte, 1);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  auto second = Open();
  EXPECT_EQ(second->Notice().kind, StoreNotice::Kind::kHeldElsewhere);
  EXPECT_EQ(second->GetInt("gold"), 100) << "the profile is read for the player to see";
  second->SetInt("gold", 5);
  EXPECT_FALSE(second->Flush());
  EXPECT_FALSE(second->TakeOver());
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  EXPECT_TRUE(second->TakeOver());
  EXPECT_EQ(second->Notice().kind, StoreNotice::Kind::kNone);
  EXPECT_EQ(second->GetInt("gold"), 100) << "taken over, the store reads the file anew";
  second->SetInt("gold", 150);
  EXPECT_TRUE(second->Flush());
  second.reset();
  EXPECT_EQ(Open()->GetInt("gold"), 150);
  close(ready[0]);
  close(ready[1]);
}

// Sets a variable for the length of a scope and puts the earlier state back on exit. A null value
// unsets it. The name is kept as a pointer, so it must outlive the object; the callers pass
// literals.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    // Copied before the change below, because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty when the variable was not set, which differs from being set to an empty string.
  std::optional<std::string> old_;
};

TEST(DefaultStorePathTest, FollowsOverrideThenXdgThenHome) {
  struct Case {
    const char *store, *xdg, *expected;
  };
  // An empty value counts as unset, and a relative XDG_DATA_HOME is ignored, so both fall through
  // to HOME. An override is used exactly as given.
  const Case cases[] = {
      {"/games/p.db", "/data", "/games/p.db"},
      {nullptr, "/data", "/data/orbsiege/profile.db"},
      {"", "", "/home/player/.local/share/orbsiege/profile.db"},
      {nullptr, "relative", "/home/player/.local/share/orbsiege/profile.db"},
  };
  const EnvironmentVariable home("HOME", "/home/player");
  for (const Case& c : cases) {
    // Restored at the end of each pass, so no case sees the values of the one before.
    const EnvironmentVariable store("ORBSIEGE_STORE", c.store);
    const EnvironmentVariable xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DefaultStorePath(), c.expected);
  }
}

}  // namespace
}  // namespace orb
