#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cutline {

// The store cannot be opened, read or written; what() names the file and
// the cause. The file itself is never removed or rewritten to recover.
class PreferenceStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The player's saved state on disk: the SQLite file "prefs.sqlite3" in the
// data folder, one row per key with its kind. Every Commit is one
// transaction in WAL mode with full syncs, so a crash at any moment leaves
// either the old or the new save. The file is readable by its owner only.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Creates the folder and the file when missing; throws PreferenceStoreError
  // on a file that is not a healthy store or cannot be written.
  explicit SqlitePreferenceStore(const std::filesystem::path& dataFolder);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  const std::filesystem::path& path() const { return path_; }

  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  bool HasKey(std::string_view key) const override;
  std::vector<std::string> Keys() const override;
  void Commit(const PreferenceBatch& batch) override;
  void DeleteAll() override;

 private:
  class Statement;

  [[noreturn]] void Fail(std::string_view step) const;
  void Execute(const char* sql, std::string_view step);
  void CreateOwnerOnlyFile();

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
};

// The linked SQLite library, e.g. "SQLite 3.40.1", for `cutline --version`.
std::string SqliteVersion();

}  // namespace cutline
