#include "platform/SqliteStore.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Log.h"

namespace orb {

namespace fs = std::filesystem;

namespace {

// The type column; in the order of StoreValue's alternatives, so a value's type is its index plus kInt.
enum ValueType : int { kInt = 1, kFloat = 2, kString = 3 };

// Long enough to ride out another connection's short write, short enough that a profile locked by another copy of
// the game costs only a brief pause before the flush reports failure.
constexpr int kBusyTimeoutMs = 200;

constexpr const char* kCreateTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, ival INTEGER, rval REAL, sval TEXT) STRICT, WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO kv(key, type, ival, rval, sval) VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(key) DO UPDATE SET "
    "type = excluded.type, ival = excluded.ival, rval = excluded.rval, sval = excluded.sval";
constexpr const char* kDeleteKey = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM kv";
constexpr const char* kSelectAll = "SELECT key, type, ival, rval, sval FROM kv";

// The side files SQLite keeps next to the database; they belong to it and move with it.
constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

// A refusal from SQLite or the file system. Unreadable means the file is there but is not a store we can read, as
// opposed to one we may not open right now (locked, no permission, disk full), which must be left alone.
// Foreign means the file is a database of some other program's.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(const std::string& message, bool unreadable, bool foreign = false, int code = 0, int systemError = 0)
      : std::runtime_error(message), unreadable_(unreadable), foreign_(foreign), code_(code), system_(systemError) {}
  bool Unreadable() const { return unreadable_; }
  bool Foreign() const { return foreign_; }
  // SQLite's primary result code, 0 for a refusal of our own.
  int Code() const { return code_; }
  int SystemError() const { return system_; }

 private:
  bool unreadable_;
  bool foreign_;
  int code_;
  int system_;
};

// SQLite's words, and the system's when a system call failed: "unable to open database file" alone does not say
// that the file may not be read.
[[noreturn]] void Throw(sqlite3* db, int rc, const std::string& what) {
  const int primary = rc & 0xFF;
  std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int system = db ? sqlite3_system_errno(db) : 0;
  if (system != 0) detail += fmt::format(" ({})", std::strerror(system));
  throw SqliteError(what + ": " + detail, primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT, false, primary, system);
}

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

void Exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Throw(db, rc, sql);
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) Throw(db, rc, sql);
  return statement;
}

// True while there is a row to read.
bool StepRow(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) Throw(sqlite3_db_handle(statement), rc, sqlite3_sql(statement));
  return false;
}

// Runs a statement that returns no rows and readies it for its next use.
void Run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) {
    const std::string message = sqlite3_errmsg(sqlite3_db_handle(statement));
    sqlite3_reset(statement);
    throw SqliteError(fmt::format("{}: {}", sqlite3_sql(statement), message), false);
  }
  sqlite3_reset(statement);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string SingleText(sqlite3* db, const char* sql) {
  const Statement statement = Prepare(db, sql);
  return StepRow(statement.get()) ? ColumnText(statement.get(), 0) : std::string();
}

void CreateFolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  std::error_code error;
  if (!parent.empty()) fs::create_directories(parent, error);
  if (error) throw SqliteError(fmt::format("cannot create folder {}: {}", parent.string(), error.message()), false);
}

Database OpenFile(const std::string& path) {
  CreateFolderOf(path);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);  // SQLite hands back a handle to close even when the open failed
  if (rc != SQLITE_OK) Throw(db.get(), rc, "open");
  // A file we may read but not write opens read-only without a word; it is treated as one that cannot be written.
  if (sqlite3_db_readonly(db.get(), "main") == 1)
    throw SqliteError("the file is read-only (" + std::string(std::strerror(EACCES)) + ")", false, false, SQLITE_READONLY,
                      EACCES);
  // Until the file is known to be a store, closing must not checkpoint: that would delete the journal of a file we
  // are about to move aside. Open turns checkpoints back on once the file is accepted.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  return db;
}

// The path as an SQLite URI: the characters a URI gives a meaning of its own are escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else uri += c;
  }
  return uri;
}

bool HasUnmergedJournal(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path + "-wal", error);
  return !error && size > 0;
}

// Opens the file only to read it. In a folder where SQLite cannot make its shared-memory file a WAL store can
// still be read as unchanging, unless saves still wait in its journal, which that reading would miss.
Database OpenFileToRead(const std::string& path) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  Database db(raw);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return db;
  if (HasUnmergedJournal(path)) Throw(db.get(), rc, "open to read");
  db.reset();
  rc = sqlite3_open_v2((FileUri(path) + "?immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  db.reset(raw);
  if (rc != SQLITE_OK) Throw(db.get(), rc, "open to read");
  return db;
}

// The check lists every page it could not account for; the first real problem is enough for the log.
std::string FirstProblem(const std::string& verdict) {
  const std::string header = "*** in database main ***\n";
  const size_t start = verdict.starts_with(header) ? header.size() : 0;
  return verdict.substr(start, verdict.find('\n', start) - start);
}

void CheckIntegrity(sqlite3* db) {
  const Statement check = Prepare(db, "PRAGMA quick_check");
  while (StepRow(check.get())) {
    const std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") throw SqliteError("integrity check failed: " + FirstProblem(verdict), true);
  }
}

// The table must be exactly ours, judged by its structure rather than its SQL text so that a reworded CREATE in a
// later version does not make old profiles look foreign.
bool HasStoreTable(sqlite3* db) {
  const Statement table =
      Prepare(db, "SELECT type, strict, wr FROM pragma_table_list WHERE schema = 'main' AND name = 'kv'");
  if (!StepRow(table.get())) return false;
  if (ColumnText(table.get(), 0) != "table" || sqlite3_column_int(table.get(), 1) != 1 ||
      sqlite3_column_int(table.get(), 2) != 1) {
    throw SqliteError("table kv is not a STRICT, WITHOUT ROWID table", true);
  }
  struct Column {
    const char* name;
    const char* type;
    int primaryKey;
  };
  constexpr Column kColumns[] = {
      {"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"ival", "INTEGER", 0}, {"rval", "REAL", 0}, {"sval", "TEXT", 0}};
  const Statement columns = Prepare(db, "SELECT name, type, pk FROM pragma_table_info('kv') ORDER BY cid");
  for (const Column& expected : kColumns) {
    if (!StepRow(columns.get()) || ColumnText(columns.get(), 0) != expected.name ||
        ColumnText(columns.get(), 1) != expected.type || sqlite3_column_int(columns.get(), 2) != expected.primaryKey) {
      throw SqliteError(fmt::format("table kv lacks column {} {}", expected.name, expected.type), true);
    }
  }
  if (StepRow(columns.get())) throw SqliteError("table kv has columns of another version", true);
  return true;
}

// False for an empty file, which becomes a store; a database that holds anything but our table is someone else's.
bool CheckSchema(sqlite3* db) {
  if (HasStoreTable(db)) return true;
  if (SingleText(db, "SELECT count(*) FROM sqlite_schema") != "0") {
    throw SqliteError("the database holds tables of another program and no table kv", true, true);
  }
  return false;
}

void ConfigureDurability(sqlite3* db, const std::string& path) {
  const std::string mode = SingleText(db, "PRAGMA journal_mode = WAL");
  if (mode != "wal") Log::Warning(fmt::format("store {}: journal mode is {}, not wal", path, mode));
  Exec(db, "PRAGMA synchronous = FULL");
}

StoreValue ReadValue(sqlite3_stmt* row, const std::string& key) {
  const int type = sqlite3_column_int(row, 1);
  if (type == kInt && sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value);
    }
  } else if (type == kFloat && sqlite3_column_type(row, 3) == SQLITE_FLOAT) {
    return static_cast<float>(sqlite3_column_double(row, 3));
  } else if (type == kFloat && sqlite3_column_type(row, 3) == SQLITE_NULL) {
    return std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as NULL
  } else if (type == kString && sqlite3_column_type(row, 4) == SQLITE_TEXT) {
    return ColumnText(row, 4);
  }
  throw SqliteError(fmt::format("key \"{}\" holds no valid value of type {}", key, type), true);
}

std::vector<std::pair<std::string, StoreValue>> ReadAll(sqlite3* db) {
  std::vector<std::pair<std::string, StoreValue>> values;
  const Statement select = Prepare(db, kSelectAll);
  while (StepRow(select.get())) {
    std::string key = ColumnText(select.get(), 0);
    StoreValue value = ReadValue(select.get(), key);
    values.emplace_back(std::move(key), std::move(value));
  }
  return values;
}

void BindValue(sqlite3_stmt* upsert, const StoreValue& value) {
  sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()) + kInt);
  sqlite3_bind_null(upsert, 3);
  sqlite3_bind_null(upsert, 4);
  sqlite3_bind_null(upsert, 5);
  if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(upsert, 3, *number);
  if (const float* real = std::get_if<float>(&value)) sqlite3_bind_double(upsert, 4, static_cast<double>(*real));
  if (const std::string* text = std::get_if<std::string>(&value)) BindText(upsert, 5, *text);
}

bool Taken(const std::string& name) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(name, error))) return true;
  for (const char* suffix : kSideFileSuffixes) {
    if (fs::exists(fs::symlink_status(name + suffix, error))) return true;
  }
  return false;
}

std::string NameForCorruptFile(const std::string& path) {
  const std::string base = path + ".corrupt-" + MakeSystemClock()->Format("yyyyMMdd-HHmmss");
  std::string name = base;
  for (int counter = 2; Taken(name); ++counter) name = fmt::format("{}-{}", base, counter);
  return name;
}

// Renames the file and its side files out of the way; a player's save is never deleted, whatever state it is in.
// Where it went, or "" when it could not be moved.
std::string MoveAside(const std::string& path, const std::string& reason) {
  const std::string target = NameForCorruptFile(path);
  std::error_code error;
  fs::rename(path, target, error);
  if (error) {
    Log::Error(fmt::format("store {} cannot be read ({}) and cannot be moved aside: {}; changes will not be saved",
                           path, reason, error.message()));
    return "";
  }
  for (const char* suffix : kSideFileSuffixes) {
    if (fs::exists(fs::symlink_status(path + suffix, error))) fs::rename(path + suffix, target + suffix, error);
  }
  Log::Error(fmt::format("store {} cannot be read ({}); moved aside to {} and began a fresh store", path, reason,
                         target));
  return target;
}

// Why a file the player named is no store of ours before SQLite opens it, or nothing: a missing or empty file
// becomes a store, and only a file that starts as an SQLite database may be one of ours.
std::optional<std::string> ForeignFileReason(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_regular_file(status)) return "it is not a regular file";
  if (fs::file_size(path, error) == 0) return std::nullopt;
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  std::string head(kMagic.size(), '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return std::nullopt;  // not ours to judge: opening the store will say why it cannot be read
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  if (!file || head != kMagic) return "it is not an SQLite database";
  return std::nullopt;
}

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

fs::path HomeFolder() {
  if (const char* home = NonEmptyEnv("HOME")) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return ".";
}

}  // namespace

struct SqliteStore::Connection {
  Database db;
  Statement upsert, deleteKey, deleteAll;
};

SqliteStore::SqliteStore(std::string path, bool givenByPlayer) : path_(std::move(path)), givenByPlayer_(givenByPlayer) {
  if (givenByPlayer_) {
    if (const std::optional<std::string> reason = ForeignFileReason(path_))
      throw StoreRefused(fmt::format("{}: {}, so it is no store of this game; it was left as it is", path_, *reason));
  }
  notice_.path = path_;
  if (!TakeLock()) {
    notice_.kind = StoreNotice::Kind::kHeldElsewhere;
    Log::Warning(fmt::format("store {} is held by another running copy of the game; this session saves nothing", path_));
    Read("held by another copy of the game", 0);
    return;
  }
  OpenOrMoveAside();
}

bool SqliteStore::TakeLock() {
  if (lockFd_ < 0) {
    try {
      CreateFolderOf(path_);
    } catch (const SqliteError&) {
      return true;  // where no folder can be made, nothing can be written either: there is nothing to guard
    }
    const std::string lockPath = path_ + ".lock";
    lockFd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) lockFd_ = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (lockFd_ < 0) return true;
  }
  if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
  return errno != EWOULDBLOCK;
}

bool SqliteStore::TakeOver() {
  if (notice_.kind != StoreNotice::Kind::kHeldElsewhere) return true;
  if (!TakeLock()) return false;
  notice_ = {StoreNotice::Kind::kNone, path_, "", "", 0};
  // What was read while the other copy wrote may be older than the file now.
  DeleteAll();
  changed_.clear();
  deleteAll_ = false;
  connection_.reset();
  OpenOrMoveAside();
  return true;
}

void SqliteStore::OpenOrMoveAside() {
  try {
    Open();
  } catch (const SqliteError& error) {
    if (error.Foreign() && givenByPlayer_)
      throw StoreRefused(fmt::format("{}: {}, so it is no store of this game; it was left as it is", path_,
                                     error.what()));
    if (!error.Unreadable()) {
      Log::Error(fmt::format("store {} cannot be opened for writing ({}); changes are kept until it can be", path_,
                             error.what()));
      Read(error.what(), error.SystemError());
      return;
    }
    const std::string target = MoveAside(path_, error.what());
    if (target.empty()) {
      notice_ = {StoreNotice::Kind::kUnopenable, path_, "", error.what(), error.SystemError()};
      return;
    }
    notice_ = {StoreNotice::Kind::kMovedAside, path_, target, error.what(), error.SystemError()};
    try {
      Open();
    } catch (const SqliteError& again) {
      Log::Error(fmt::format("fresh store {} cannot be opened ({}); changes are kept until it can be", path_,
                             again.what()));
    }
  }
}

void SqliteStore::Read(const std::string& whyNotWritten, int systemError) {
  const bool held = notice_.kind == StoreNotice::Kind::kHeldElsewhere;
  try {
    Database db = OpenFileToRead(path_);
    CheckIntegrity(db.get());
    if (CheckSchema(db.get()))
      for (auto& [key, value] : ReadAll(db.get()))
        if (!deleteAll_ && !changed_.contains(key)) Restore(key, std::move(value));
    if (!held) notice_ = {StoreNotice::Kind::kReadOnly, path_, "", whyNotWritten, systemError};
  } catch (const SqliteError& error) {
    // A file that does not exist yet is simply an empty store this session cannot write.
    std::error_code missing;
    const bool exists = fs::exists(fs::symlink_status(path_, missing));
    if (!held) {
      notice_ = {exists ? StoreNotice::Kind::kUnopenable : StoreNotice::Kind::kReadOnly, path_, "",
                 exists ? std::string(error.what()) : whyNotWritten, exists ? error.SystemError() : systemError};
    }
    Log::Error(fmt::format("store {} cannot be read either ({})", path_, error.what()));
  }
}

SqliteStore::~SqliteStore() {
  connection_.reset();
  if (lockFd_ >= 0) close(lockFd_);
}

// Nothing is written to the file until all of it has been read and accepted, so a file moved aside keeps its bytes.
// Values go into locals first so that a failure part way leaves the store empty and the file closed.
void SqliteStore::Open() {
  Database db = OpenFile(path_);
  bool hasTable = false;
  std::vector<std::pair<std::string, StoreValue>> values;
  try {
    CheckIntegrity(db.get());
    hasTable = CheckSchema(db.get());
    if (hasTable) values = ReadAll(db.get());
  } catch (const SqliteError& error) {
    // A plain error while reading, such as "unsupported file format", is a file this SQLite cannot read.
    if (error.Code() == SQLITE_ERROR) throw SqliteError(error.what(), true);
    throw;
  }
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  ConfigureDurability(db.get(), path_);
  if (!hasTable) Exec(db.get(), kCreateTable);
  auto connection = std::make_unique<Connection>();
  connection->upsert = Prepare(db.get(), kUpsert);
  connection->deleteKey = Prepare(db.get(), kDeleteKey);
  connection->deleteAll = Prepare(db.get(), kDeleteAll);
  connection->db = std::move(db);
  // Opened late (at a flush), the file gives way to what changed in memory meanwhile.
  for (auto& [key, value] : values)
    if (!deleteAll_ && !changed_.contains(key)) Restore(key, std::move(value));
  connection_ = std::move(connection);
  if (notice_.kind == StoreNotice::Kind::kReadOnly || notice_.kind == StoreNotice::Kind::kUnopenable)
    notice_ = {StoreNotice::Kind::kNone, path_, "", "", 0};
}

void SqliteStore::OnKeyChanged(const std::string& key) { changed_.insert(key); }

void SqliteStore::OnAllDeleted() {
  changed_.clear();
  deleteAll_ = true;
}

bool SqliteStore::Flush() {
  if (!HasPendingChanges()) return true;
  if (notice_.kind == StoreNotice::Kind::kHeldElsewhere) {
    Log::Error(fmt::format("store {} is held by another running copy of the game; changes not saved", path_));
    return false;
  }
  if (!connection_) {
    try {
      OpenOrMoveAside();
    } catch (const StoreRefused& refused) {
      Log::Error(refused.what());
    }
    if (!connection_) {
      Log::Error(fmt::format("store {} is not open; changes kept for the next flush", path_));
      return false;
    }
  }
  try {
    WritePendingChanges();
  } catch (const SqliteError& error) {
    sqlite3* db = connection_->db.get();
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    Log::Error(fmt::format("store {}: flush failed ({}); changes kept for the next flush", path_, error.what()));
    return false;
  }
  changed_.clear();
  deleteAll_ = false;
  return true;
}

void SqliteStore::WritePendingChanges() {
  sqlite3* db = connection_->db.get();
  Exec(db, "BEGIN IMMEDIATE");
  if (deleteAll_) Run(connection_->deleteAll.get());
  for (const std::string& key : changed_) {
    const auto it = Values().find(key);
    sqlite3_stmt* statement = it == Values().end() ? connection_->deleteKey.get() : connection_->upsert.get();
    BindText(statement, 1, key);
    if (it != Values().end()) BindValue(statement, it->second);
    Run(statement);
  }
  Exec(db, "COMMIT");
}

std::unique_ptr<Store> OpenSqliteStore(const std::string& path, bool givenByPlayer) {
  return std::make_unique<SqliteStore>(path, givenByPlayer);
}

std::unique_ptr<Store> OpenSessionStore(const std::string& requested, bool keepsProfile) {
  std::string path = requested;
  if (path.empty()) {
    if (const char* env = NonEmptyEnv("ORBSIEGE_STORE")) path = env;
  }
  const bool givenByPlayer = !path.empty();
  if (path.empty() && keepsProfile) path = DefaultStorePath();
  if (path.empty() || path == ":memory:") return MakeMemoryStore();
  return OpenSqliteStore(path, givenByPlayer);
}

// XDG asks that a relative $XDG_DATA_HOME be ignored.
std::string DefaultStorePath() {
  if (const char* path = NonEmptyEnv("ORBSIEGE_STORE")) return path;
  const char* dataHome = NonEmptyEnv("XDG_DATA_HOME");
  const fs::path base = dataHome && dataHome[0] == '/' ? fs::path(dataHome) : HomeFolder() / ".local" / "share";
  return (base / "orbsiege" / "profile.db").string();
}

}  // namespace orb
