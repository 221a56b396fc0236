#pragma once

#include <cstdint>
#include <string>

namespace cutline {

class LayoutReader;

// One hint the hint popup can give: it points at an evidence of one
// chapter with a picture and a sentence.
struct HintData {
  int32_t id = 0;  // the evidence it leads to
  std::string image;
  int32_t priority = 0;  // lower is given first
  int32_t chapter = 0;   // counted from 1

  // The sentence, in the device language.
  std::string Msg() const;
  void Deserialize(LayoutReader& reader);
};

}  // namespace cutline
