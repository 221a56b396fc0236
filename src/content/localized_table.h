#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cutline {

// One keyed text in the five languages (the members are upper case in the
// content file, unlike the other catalogues).
struct LocalizedData {
  std::string KEY;
  std::string US;
  std::string KR;
  std::string JP;
  std::string CN;
  std::string TW;
};

// The shape of the "localized" resource.
struct LocalizedTableList {
  std::vector<LocalizedData> localized;
};

// The keyed texts of every screen: a key's text in the device language. Found
// keys are cached; a missing key shows on screen as "knf_" + key and is looked
// for again on every request.
class LocalizedTable {
 public:
  // Replaces the texts and forgets the cache.
  void SetContents(LocalizedTableList list);
  const LocalizedTableList& contents() const { return contents_; }

  std::string GetText(std::string_view key);

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  LocalizedTableList contents_;
  // Key -> position in contents_.localized.
  std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> _dic;
};

}  // namespace cutline
