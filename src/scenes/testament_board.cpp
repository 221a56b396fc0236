/*
 * Passes the texture's pixels, size, id and revision to the renderer, stretched over the widget's
 * world rectangle and tinted with its colour and alpha.
 */
#include "scenes/testament_board.h"

#include "platform/renderer.h"
#include "scenes/testament_texture.h"

namespace cutline {

void TestamentBoard::Draw(const DrawContext& context) {
  if (!texture_) return;
  PaintedDraw draw;
  draw.pixels = texture_->pixels();
  draw.size = texture_->size();
  draw.id = texture_->id();
  draw.revision = texture_->revision();
  draw.destination = context.worldRect;
  draw.tint = DrawColor(color(), context.alpha);
  context.renderer.DrawPainted(draw);
}

}  // namespace cutline
