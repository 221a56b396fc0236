/*
 * Fills a list row's widgets from one content record. Both Init forms go through ShowTexts, which
 * stores the record and sets the texts, and then ShowValue, where the row's type decides what the
 * record's value does. Widgets that the layout left out are skipped.
 */
#include "scenes/tablet_content_figure.h"

#include "content/checked_at.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/text_layout.h"

namespace cutline {

std::string ShortenHead(const std::string& text, int max) {
  // A negative max means no limit. With max 5, "abcd" stays as it is, but "abcde" becomes
  // "abcde...".
  if (max < 0 || Utf16Length(text) < static_cast<size_t>(max)) return text;
  size_t units = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t next = at;
    const char32_t c = DecodeUtf8(text, next);
    // Characters above 0xFFFF take two UTF-16 units. With max 3 and two such characters, the
    // second would make 4 units, so the cut falls after the first.
    const size_t width = c > 0xFFFF ? 2 : 1;
    if (units + width > static_cast<size_t>(max)) break;
    units += width;
    at = next;
  }
  return text.substr(0, at) + "...";
}

void TabletContentFigure::Deserialize(LayoutReader& reader) {
  reader.Read("figureType", type,
              {{"NONE", TYPE::NONE}, {"IMAGE", TYPE::IMAGE}, {"COLOR", TYPE::COLOR}});
  reader.Read("head", head);
  reader.Read("body", body);
  reader.Read("tagText", tagText);
  reader.Read("image", image);
  reader.Pictures("spriteList", spriteList);
  reader.Read("itemIndex", itemIndex);
}

void TabletContentFigure::Init(const TabletContent& c, bool /*flag*/) {
  ShowTexts(c, c.Head());
  ShowValue(c, c.value);
}

void TabletContentFigure::Init(const TabletContent& c, int max) {
  ShowTexts(c, ShortenHead(c.Head(), max));
  ShowValue(c, c.value);
}

void TabletContentFigure::ShowTexts(const TabletContent& c, std::string headLine) {
  content = c;
  if (head) head->SetText(std::move(headLine));
  if (body) body->SetText(c.Body());
  if (tagText) tagText->SetText(c.Tag());
}

// The picture number is separate from c.value, so a derived row can show another picture while
// value still holds the record's own number.
void TabletContentFigure::ShowValue(const TabletContent& c, int spriteIndex) {
  value = c.value;
  index = c.index;
  switch (type) {
    case TYPE::IMAGE:
      if (const std::string* picture = CheckedAt(spriteList, spriteIndex)) {
        if (image) image->SetPicture(*picture);
      } else {
        runtime().LogError(node().path() + ": record " + std::to_string(c.index) +
                           " asks for picture " + std::to_string(spriteIndex) + " of " +
                           std::to_string(spriteList.size()) + "; the picture stays");
      }
      break;
    case TYPE::COLOR:
      // Any value but 1 sets the plain colour again, so a row filled a second time does not stay
      // marked.
      if (head) head->SetColor(value == 1 ? kMarkedHeadColor : kHeadColor);
      break;
    case TYPE::NONE:
      break;
  }
}

// Changes the list only; the image widget shows the new entry when ShowValue next picks it.
void TabletContentFigure::SetSprite(const std::string& s, int at) {
  if (at < 0 || static_cast<size_t>(at) >= spriteList.size()) {
    runtime().LogError(node().path() + ": no picture " + std::to_string(at) + " to replace");
    return;
  }
  spriteList[static_cast<size_t>(at)] = s;
}

}  // namespace cutline
