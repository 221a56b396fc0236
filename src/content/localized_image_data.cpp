/*
 * Finds a photo's text overlay position by key, scanning the rows in order.
 */
#include "content/localized_image_data.h"

#include "content/language.h"

namespace cutline {

Vec2 LocalizedImageData::GetPosition(std::string_view key) const {
  for (const LocalizedImageDataData& row : dataArray) {
    if (row.key != key) continue;
    // Language::Pick does not fit here: the sheet has four coordinate pairs, not five columns.
    // Both Chinese scripts share one, and Japanese joins Other on the base pair.
    switch (Language::GetSystemLanguage()) {
      case SystemLanguage::Korean:
        return {row.krx, row.kry};
      case SystemLanguage::English:
        return {row.usx, row.usy};
      case SystemLanguage::ChineseSimplified:
      case SystemLanguage::ChineseTraditional:
        return {row.cnx, row.cny};
      default:
        return {row.x, row.y};
    }
  }
  return {};
}

}  // namespace cutline
