/*
 * Stores preferences in one SQLite table, with a kind column beside each value. The constructor
 * prepares the file, opens the connection, sets up durability and checks the file before it
 * creates the table; later calls share that connection. Reads prepare a short-lived statement,
 * while Commit runs its whole batch inside one transaction. A step that fails throws
 * PreferenceStoreError with the path and SQLite's message.
 */
#include "platform/prefs/sqlite_preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace cutline {

namespace fs = std::filesystem;

namespace {

// These spellings must match the table's CHECK constraint and the literals in the read queries, or
// inserts would fail and reads would miss their rows.
constexpr const char* kKindString = "string";
constexpr const char* kKindInt = "int";

}  // namespace

// A prepared statement that finalizes itself.
class SqlitePreferenceStore::Statement {
 public:
  // If this throws, the destructor does not run, but SQLite leaves the statement null when
  // preparing fails, so there is nothing to finalize.
  Statement(const SqlitePreferenceStore& store, const char* sql) : store_(store) {
    if (sqlite3_prepare_v2(store.db_, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      store.Fail("prepare a statement");
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view need not last until Step.
    // Parameter indexes start at 1.
    Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int index, int value) {
    Check(sqlite3_bind_int(statement_, index, value));
    return *this;
  }
  // True while rows come; false when done.
  bool Step(std::string_view step) {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) store_.Fail(step);
    return false;
  }
  // Needs a current row from Step, and column numbers start at 0. The text is copied because
  // SQLite's pointer dies with the next step, and the byte count is asked for after the text
  // because fetching it may convert the value. A null becomes an empty string.
  std::string Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
  }
  int Int(int column) const { return sqlite3_column_int(statement_, column); }
  // Ready to run again with new values.
  void Reset() { sqlite3_reset(statement_); }

 private:
  void Check(int result) {
    if (result != SQLITE_OK) store_.Fail("bind a value");
  }

  const SqlitePreferenceStore& store_;
  sqlite3_stmt* statement_ = nullptr;
};

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& dataFolder)
    : path_(dataFolder / kFileName) {
  std::error_code error;
  fs::create_directories(dataFolder, error);
  if (error) {
    throw PreferenceStoreError("preference store " + path_.string() +
                               ": cannot create the data folder: " + error.message());
  }
  // Has to come before the open below, which does not pass SQLITE_OPEN_CREATE and would fail on a
  // missing file.
  CreateOwnerOnlyFile();
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails, so it still has to be closed. The
    // message belongs to that handle and is copied first.
    std::string cause = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw PreferenceStoreError("preference store " + path_.string() + ": cannot open: " + cause);
  }
  try {
    // Set first, so that the statements after it wait up to 2 seconds for another connection's
    // lock before they fail.
    sqlite3_busy_timeout(db_, 2000);
    Execute("PRAGMA journal_mode=WAL", "switch to WAL");
    Execute("PRAGMA synchronous=FULL", "set full syncs");
    {
      Statement check(*this, "PRAGMA quick_check");
      // A healthy file yields the single row "ok"; otherwise the first problem found goes into the
      // exception.
      if (check.Step("check the file") && check.Text(0) != "ok") {
        throw PreferenceStoreError("preference store " + path_.string() +
                                   ": the file is damaged: " + check.Text(0));
      }
    }
    // The value column has no declared type, so SQLite keeps strings as text and integers as
    // integers without converting them. An existing table is left as it is.
    Execute(
        "CREATE TABLE IF NOT EXISTS prefs ("
        " key TEXT PRIMARY KEY NOT NULL,"
        " kind TEXT NOT NULL CHECK (kind IN ('string', 'int')),"
        " value NOT NULL) WITHOUT ROWID",
        "create the table");
  } catch (...) {
    // The destructor does not run when the constructor throws, so the connection is closed here.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw;
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  sqlite3_close_v2(db_);
}

// Made before SQLite opens it, so the mode does not depend on the umask.
// SQLite gives the WAL and shared-memory files the database file's mode.
void SqlitePreferenceStore::CreateOwnerOnlyFile() {
  // Without O_TRUNC an existing save keeps its contents. The mode given here applies only to a new
  // file, so fchmod below also covers one that already exists.
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    throw PreferenceStoreError("preference store " + path_.string() +
                               ": cannot open for writing: " + std::strerror(errno));
  }
  int result = ::fchmod(fd, 0600);
  // Saved now because close may overwrite errno.
  int cause = errno;
  ::close(fd);
  if (result != 0) {
    throw PreferenceStoreError("preference store " + path_.string() +
                               ": cannot make the file private: " + std::strerror(cause));
  }
}

void SqlitePreferenceStore::Fail(std::string_view step) const {
  // sqlite3_errmsg describes the most recent call on the connection, so call this right after the
  // one that failed, before any other.
  throw PreferenceStoreError("preference store " + path_.string() + ": cannot " +
                             std::string(step) + ": " + sqlite3_errmsg(db_));
}

void SqlitePreferenceStore::Execute(const char* sql, std::string_view step) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string cause = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw PreferenceStoreError("preference store " + path_.string() + ": cannot " +
                               std::string(step) + ": " + cause);
  }
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
  // Filtering on the kind means a key that holds an integer returns no row and so gives the
  // default.
  Statement read(*this, "SELECT value FROM prefs WHERE key = ?1 AND kind = 'string'");
  read.Bind(1, key);
  return read.Step("read a key") ? read.Text(0) : std::string(defaultValue);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  Statement read(*this, "SELECT value FROM prefs WHERE key = ?1 AND kind = 'int'");
  read.Bind(1, key);
  return read.Step("read a key") ? read.Int(0) : defaultValue;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  Statement read(*this, "SELECT 1 FROM prefs WHERE key = ?1");
  read.Bind(1, key);
  return read.Step("read a key");
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
  Statement read(*this, "SELECT key FROM prefs ORDER BY key");
  std::vector<std::string> keys;
  while (read.Step("list the keys")) keys.push_back(read.Text(0));
  return keys;
}

void SqlitePreferenceStore::Commit(const PreferenceBatch& batch) {
  if (batch.empty()) return;
  // IMMEDIATE takes the write lock up front. If that fails, the exception leaves from outside the
  // try block, where there is no transaction to roll back.
  Execute("BEGIN IMMEDIATE", "start a save");
  try {
    // Both statements are prepared once and reused for each operation in batch order. The upsert
    // also rewrites the kind, so a key can change from string to integer.
    Statement upsert(
        *this,
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
        " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    Statement remove(*this, "DELETE FROM prefs WHERE key = ?1");
    for (const auto& operation : batch.operations()) {
      if (const auto* set = std::get_if<PreferenceBatch::Set>(&operation)) {
        upsert.Bind(1, set->key);
        if (const auto* text = std::get_if<std::string>(&set->value)) {
          upsert.Bind(2, kKindString).Bind(3, *text);
        } else {
          upsert.Bind(2, kKindInt).Bind(3, std::get<int>(set->value));
        }
        upsert.Step("save a key");
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        upsert.Reset();
      } else {
        remove.Bind(1, std::get<PreferenceBatch::Delete>(operation).key);
        remove.Step("delete a key");
        remove.Reset();
      }
    }
    Execute("COMMIT", "finish a save");
  } catch (...) {
    // Both statements are already finalized by unwinding when this runs. It also covers a failed
    // COMMIT, and its own result is ignored so that the first error reaches the caller.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqlitePreferenceStore::DeleteAll() {
  // Outside an explicit transaction a single statement is its own, so this too is all or nothing.
  Execute("DELETE FROM prefs", "delete all keys");
}

std::string SqliteVersion() {
  return std::string("SQLite ") + sqlite3_libversion();
}

}  // namespace cutline
