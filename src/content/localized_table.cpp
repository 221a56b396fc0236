/*
 * Looks up a keyed text in the device language. The cache holds record positions, not texts, so a
 * language change needs no clearing.
 */
#include "content/localized_table.h"

#include "content/language.h"

namespace cutline {

void LocalizedTable::SetContents(LocalizedTableList list) {
  // The cached positions belong to the old list and would point at wrong records in the new one.
  _dic.clear();
  contents_ = std::move(list);
}

std::string LocalizedTable::GetText(std::string_view key) {
  auto cached = _dic.find(key);
  if (cached == _dic.end()) {
    const auto& records = contents_.localized;
    // The first record with a repeated key wins.
    for (size_t i = 0; i < records.size(); ++i) {
      if (records[i].KEY == key) {
        cached = _dic.emplace(std::string(key), i).first;
        break;
      }
    }
  }
  if (cached == _dic.end()) return "knf_" + std::string(key);
  const LocalizedData& data = contents_.localized[cached->second];
  return Language::Pick(data.KR, data.JP, data.CN, data.TW, data.US);
}

}  // namespace cutline
