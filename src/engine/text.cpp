/*
 * Lays out and draws a label's text. The setters and Deserialize only mark the kept layout stale;
 * Layout() rebuilds it when it is next asked for, and both Draw and preferredHeight go through it.
 * Lines are measured in the node's own units, and Draw applies world scale and alignment
 * afterwards, so realigning or scaling a label does not break its lines again.
 */
#include "engine/text.h"

#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "platform/renderer.h"

namespace cutline {

void Text::SetText(std::string text) {
  // Setting the same text again keeps the layout, so a caller may do so every frame without
  // measuring anew.
  if (text == text_) return;
  text_ = std::move(text);
  layoutValid_ = false;
}

void Text::SetFontSize(float size) {
  // A size of zero or below is ignored and the previous size stays.
  fontSize_ = size > 0.0f ? size : fontSize_;
  layoutValid_ = false;
}

void Text::SetWrap(bool wrap) {
  wrap_ = wrap;
  layoutValid_ = false;
}

void Text::SetRichText(bool rich) {
  richText_ = rich;
  layoutValid_ = false;
}

void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  layoutValid_ = false;
}

std::string Text::plainText() const {
  return richText_ ? StripRichText(text_) : text_;
}

// The result refers to layout_, so a later call that rebuilds it changes what the caller holds.
const TextLayout& Text::Layout() {
  float width = node().size().x;
  FontBackend* fonts = runtime().services().fonts;
  // Runs carry colours: a colour change lays out again too, and so does
  // another font backend (a screenshot measures with the drawing fonts).
  if (layoutValid_ && width == layoutWidth_ && color() == layoutColor_ && fonts == layoutFonts_) {
    return layout_;
  }
  std::vector<TextRun> runs =
      richText_ ? ParseRichText(text_, color()) : std::vector<TextRun>{{text_, color()}};
  layout_ = LayOutText(runs, {fontSize_, width, wrap_, lineSpacing_}, fonts);
  layoutValid_ = true;
  layoutWidth_ = width;
  layoutColor_ = color();
  layoutFonts_ = fonts;
  return layout_;
}

// Lays out afresh on each call and leaves the kept layout alone, since wrapping is off here
// whatever wrap_ says.
float Text::preferredWidth() {
  std::vector<TextRun> runs =
      richText_ ? ParseRichText(text_, color()) : std::vector<TextRun>{{text_, color()}};
  return LayOutText(runs, {fontSize_, 0.0f, false, lineSpacing_}, runtime().services().fonts).width;
}

void Text::Draw(const DrawContext& context) {
  const TextLayout& layout = Layout();
  if (layout.lines.empty()) return;
  const Rect& box = context.worldRect;
  float scaleX = context.world.scale.x;
  float scaleY = context.world.scale.y;
  // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, which
  // gives column 2 and row 1.
  int column = static_cast<int>(alignment_) % 3;
  int row = static_cast<int>(alignment_) / 3;
  float blockHeight = layout.height * scaleY;
  // Y grows upwards, and top is the upper edge of the block of lines. With box.y 100, height 60
  // and a block of 20, the middle row gives 100 + 40 = 140, leaving 20 free above and below.
  float top = row == 0   ? box.yMax()
              : row == 1 ? box.y + (box.height + blockHeight) * 0.5f
                         : box.y + blockHeight;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const auto& line = layout.lines[i];
    float lineWidth = line.width * scaleX;
    float left = column == 0   ? box.x
                 : column == 1 ? box.x + (box.width - lineWidth) * 0.5f
                               : box.xMax() - lineWidth;
    // The first baseline lies one ascent below the top, and each further line one line height
    // lower.
    float baseline = top - (layout.ascent + layout.lineHeight * static_cast<float>(i)) * scaleY;
    for (const auto& piece : line.pieces) {
      Color tint = DrawColor(piece.color, context.alpha);
      if (tint.a <= 0.0f) continue;
      context.renderer.DrawText(
          {piece.text, {left + piece.x * scaleX, baseline}, fontSize_ * scaleY, tint});
    }
  }
}

void Text::Deserialize(LayoutReader& reader) {
  Graphic::Deserialize(reader);
  reader.Read("text", text_);
  reader.Read("fontSize", fontSize_);
  if (fontSize_ <= 0.0f) reader.Fail("fontSize", "must be above 0");
  reader.Read("alignment", alignment_,
              {{"UpperLeft", TextAnchor::UpperLeft},
               {"UpperCenter", TextAnchor::UpperCenter},
               {"UpperRight", TextAnchor::UpperRight},
               {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter},
               {"MiddleRight", TextAnchor::MiddleRight},
               {"LowerLeft", TextAnchor::LowerLeft},
               {"LowerCenter", TextAnchor::LowerCenter},
               {"LowerRight", TextAnchor::LowerRight}});
  reader.Read("wrap", wrap_);
  reader.Read("richText", richText_);
  reader.Read("lineSpacing", lineSpacing_);
  // The fields were read directly, without the setters that would have marked the layout stale.
  layoutValid_ = false;
}

}  // namespace cutline
