#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Text;

// The title's chapter select: five buttons, one per story chapter, that
// continue from the snapshot taken when that chapter began.
class SelectChapterPopup : public Behaviour {
 public:
  static constexpr int kChapterCount = 5;

  // A chapter button's label in the device language.
  static std::string ChapterLabel(int chapterIndex);

  void OnStartChapter(int chapterIndex);
  void OnClose();

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;

 private:
  std::vector<WeakRef<Text>> chapterSelectButtonTexts;
};

}  // namespace cutline
