#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cutline {

// A set of writes that reaches the store as one transaction: after a crash
// the store holds all of them or none.
class PreferenceBatch {
 public:
  struct Set {
    std::string key;
    std::variant<std::string, int> value;
  };
  struct Delete {
    std::string key;
  };
  using Operation = std::variant<Set, Delete>;

  PreferenceBatch& SetString(std::string key, std::string value) {
    operations_.push_back(Set{std::move(key), std::move(value)});
    return *this;
  }
  PreferenceBatch& SetInt(std::string key, int value) {
    operations_.push_back(Set{std::move(key), value});
    return *this;
  }
  PreferenceBatch& DeleteKey(std::string key) {
    operations_.push_back(Delete{std::move(key)});
    return *this;
  }
  const std::vector<Operation>& operations() const { return operations_; }
  bool empty() const { return operations_.empty(); }

 private:
  std::vector<Operation> operations_;
};

// The key-value store of the player's progress and settings. A key holds a
// string or an integer; reading the other kind, or a missing key, gives the
// default.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;

  // Applies every operation of the batch atomically.
  virtual void Commit(const PreferenceBatch& batch) = 0;
  virtual void DeleteAll() = 0;

  void SetString(std::string key, std::string value) {
    Commit(PreferenceBatch{}.SetString(std::move(key), std::move(value)));
  }
  void SetInt(std::string key, int value) { Commit(PreferenceBatch{}.SetInt(std::move(key), value)); }
  void DeleteKey(std::string key) { Commit(PreferenceBatch{}.DeleteKey(std::move(key))); }
};

}  // namespace cutline
