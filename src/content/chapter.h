#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"

namespace cutline {

// One step of the scenario: what the screen shows (background, speaker with
// an emotion, focus, photo, a line in five languages, a hint), the commands
// or choice of the next tap, and the music. Numbers and lists are kept as
// the texts the authors wrote; the cut builder reads them.
class Cut : public Object {
 public:
  int32_t index = 0;  // as authored; cuts are addressed by position
  std::string background;
  std::string character;
  std::string emotion;
  std::string focus;
  std::string photo;
  std::string text;
  std::string hint;
  std::string flag;
  std::string value;
  std::string select;
  std::string track;
  std::string jp;
  std::string cn;
  std::string tw;
  std::string us;

  // The line in the device language; an empty column stays empty.
  const std::string& Text() const;
};

// One chapter script: its cuts in play order.
class Chapter : public Object {
 public:
  std::vector<Cut> cutList;

  // The cut at a position, or null outside the chapter.
  const Cut* GetCut(int cutIndex) const;
};

}  // namespace cutline
