/*
 * Picks a cut's line for the device language and finds cuts by bounds-checked position.
 */
#include "content/chapter.h"

#include "content/checked_at.h"
#include "content/language.h"

namespace cutline {

const std::string& Cut::Text() const {
  return Language::Pick(text, jp, cn, tw, us);
}

const Cut* Chapter::GetCut(int cutIndex) const {
  return CheckedAt(cutList, cutIndex);
}

}  // namespace cutline
