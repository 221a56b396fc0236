#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/preference_store.h"

namespace cutline {

// A preference store that lives in memory only: tests and throw-away runs.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  bool HasKey(std::string_view key) const override;
  std::vector<std::string> Keys() const override;
  void Commit(const PreferenceBatch& batch) override;
  void DeleteAll() override { values_.clear(); }

  // How many batches were committed, for tests that count saves.
  int commitCount() const { return commitCount_; }

 private:
  std::map<std::string, std::variant<std::string, int>, std::less<>> values_;
  int commitCount_ = 0;
};

}  // namespace cutline
