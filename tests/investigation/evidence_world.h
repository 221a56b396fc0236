#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "screen_world.h"

namespace cutline {
class EvidenceButton;
class EvidenceSlot;
class EvidenceUI;
}  // namespace cutline

namespace cutline::testing {

// A game session for screens (see ScreenWorld) holding the evidence window
// and the evidence button, over an evidence table of its own: every number
// the window treats apart has a record "Name n" / "Info n" / "Question n?",
// and numbers below 8 jump to cut 10 + n when presented. The grid has four
// slots; the session's first frame has run, in chapter index `chapterIndex`.
class EvidenceWorld : public ScreenWorld {
 public:
  static constexpr size_t kSlots = 4;

  explicit EvidenceWorld(int chapterIndex, const std::vector<int32_t>& held = {});

  EvidenceUI& window() const { return *window_; }
  // A part of the window, by its path below it.
  Node& part(std::string_view path) const;
  // The text of a label of the window.
  const std::string& Label(std::string_view path) const;
  EvidenceSlot& slot(size_t i) const;
  EvidenceButton& button() const { return *button_; }

  // A touch of slot i, as the pointer makes it.
  void Touch(size_t i);
  std::vector<int32_t>& evidences() const { return record().evidences; }

 private:
  EvidenceUI* window_ = nullptr;
  EvidenceButton* button_ = nullptr;
};

}  // namespace cutline::testing
