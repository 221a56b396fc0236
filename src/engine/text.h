#pragma once

#include <string>

#include "engine/graphic.h"
#include "engine/text_layout.h"
#include "platform/font_backend.h"

namespace cutline {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A text label: the text box's line and name plate, button captions, the
// phone's bubbles. Its text may carry <color=...> tags (see rich_text.h); it
// is broken into lines to the node's width and aligned inside the
// rectangle. Labels let the pointer through unless raycastTarget is set.
class Text : public Graphic {
 public:
  Text() : Graphic(false) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  bool richText() const { return richText_; }
  void SetRichText(bool rich);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);

  // The lines for the node's current width (kept until something changes).
  const TextLayout& Layout();
  // The height all lines take at the current width.
  float preferredHeight() { return Layout().height; }
  // The width of the text set in one line per line break.
  float preferredWidth();
  // The text without its colour tags.
  std::string plainText() const;

  void Draw(const DrawContext& context) override;
  void Deserialize(LayoutReader& reader) override;

 private:
  std::string text_;
  float fontSize_ = 24.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  bool richText_ = true;
  float lineSpacing_ = 1.0f;

  TextLayout layout_;
  bool layoutValid_ = false;
  float layoutWidth_ = -1.0f;
  Color layoutColor_;
  const FontBackend* layoutFonts_ = nullptr;
};

}  // namespace cutline
