#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace cutline {

// One row of the image-position sheet: where the text overlay of a photo
// sits in each language.
struct LocalizedImageDataData {
  std::string key;
  float x = 0;  // Japanese and the languages without a column of their own
  float y = 0;
  float krx = 0;
  float kry = 0;
  float usx = 0;
  float usy = 0;
  float cnx = 0;  // both Chinese scripts
  float cny = 0;
};

// The sheet "LocalizedImageDataDB", rows in sheet order.
struct LocalizedImageData {
  std::string SheetName;
  std::string WorksheetName;
  std::vector<LocalizedImageDataData> dataArray;

  // The device language's position of the first row with that key; (0, 0)
  // when no row has it. Unlike texts, every language but Korean, English and
  // Chinese takes the base pair.
  Vec2 GetPosition(std::string_view key) const;
};

}  // namespace cutline
