#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/tablet_content.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;
class Text;

// One row of a phone, tablet or laptop list (a call, a memo, a to-do, a
// chat room, an album photo, a mail): shows a record of the interaction
// contents in the widgets the layout gives it. What the record's `value`
// controls is set per row: nothing, the row's picture or the colour of its
// head line.
class TabletContentFigure : public Behaviour {
 public:
  enum class TYPE { NONE = 0, IMAGE = 1, COLOR = 2 };

  static constexpr Color kMarkedHeadColor{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr Color kHeadColor{0.0f, 0.0f, 0.0f, 1.0f};

  // Shows record `c`; `flag` means nothing here (a chat bubble reads it).
  virtual void Init(const TabletContent& c, bool flag);
  // The same, with a head of `max` or more UTF-16 units cut to its first
  // `max` units and "...".
  virtual void Init(const TabletContent& c, int max);
  // Replaces picture `at` of the row's pictures (ignored outside the list).
  void SetSprite(const std::string& s, int at);
  const TabletContent& GetContent() const { return content; }

  // `type` is "figureType" in a layout ("type" names the component).
  void Deserialize(LayoutReader& reader) override;

  TYPE type = TYPE::NONE;
  WeakRef<Text> head;
  WeakRef<Text> body;
  WeakRef<Text> tagText;
  WeakRef<Image> image;
  std::vector<std::string> spriteList;
  TabletContent content;
  int32_t value = 0;
  int32_t index = 0;
  int32_t itemIndex = 0;

 protected:
  // Takes the record's numbers and shows what `type` says; the picture is
  // entry `spriteIndex` of the row's pictures.
  void ShowValue(const TabletContent& c, int spriteIndex);

 private:
  void ShowTexts(const TabletContent& c, std::string headLine);
};

// The first `max` UTF-16 units of `text` and "..." when it has `max` units
// or more; the text itself otherwise. A character is never split.
std::string ShortenHead(const std::string& text, int max);

}  // namespace cutline
