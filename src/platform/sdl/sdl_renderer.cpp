/*
 * Draws frames through SDL. BeginFrame must come first: it fits the canvas to the current output
 * size, clears to black and lays down the bottom clip; until then the clip stack is empty and the
 * draw methods return at once. They map canvas rectangles to pixels, fetch textures from the
 * picture, text or painted cache, set tint and blending, and copy. EndFrame saves a requested
 * screenshot, then paces and presents when drawing to a window.
 */
#include "platform/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_picture_cache.h"
#include "platform/sdl/sdl_subsystem.h"
#include "platform/sdl/sdl_text_run_cache.h"
#include "platform/sdl/sdl_window.h"

namespace cutline {

namespace {

Uint8 ToByte(float component) {
  if (!(component > 0.0f)) return 0;  // also NaN
  // Capping at 1 keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
  return static_cast<Uint8>(std::lround(std::min(component, 1.0f) * 255.0f));
}

// The modulation stays on the texture, and cached textures are shared between draws, so it has to
// be set again before each copy.
void Modulate(SDL_Texture* texture, const Color& color) {
  SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, ToByte(color.a));
}

int Round(float value) {
  return static_cast<int>(std::lround(value));
}

// How a missing picture shows: a plum box with a bright edge and its name.
constexpr Color kPlaceholderFill{0.32f, 0.12f, 0.30f, 0.85f};
constexpr Color kPlaceholderEdge{0.95f, 0.45f, 0.80f, 1.0f};
constexpr Color kPlaceholderLabel{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kPlaceholderEdgeWidth = 2.0f;
constexpr float kPlaceholderFontSize = 16.0f;

constexpr std::uint64_t kFramesPerSecond = 60;
constexpr float kSnapPixels = 1.5f;

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SdlWindow& window, const ResourceFolder& folder,
                                                    SdlFontBackend& fonts, std::ostream& problems) {
  const SdlWindowConfig& config = window.config();
  Uint32 vsync = config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = nullptr;
  if (!config.forceSoftwareRenderer) {
    renderer = SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_ACCELERATED | vsync);
  }
  // Reached with no renderer either because software drawing was forced or because an accelerated
  // one could not be made.
  if (!renderer) {
    // The window framebuffer would otherwise probe OpenGL first, which is
    // slow and pointless when drawing on the CPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_SOFTWARE | vsync);
  }
  if (!renderer) throw SdlError(std::string("cannot draw in the game window: ") + SDL_GetError());
  // The constructor is private, which rules out make_unique. The window supplies the pixels, so
  // there is no surface to own.
  return std::unique_ptr<SdlRenderer>(
      new SdlRenderer(nullptr, RendererPtr(renderer), true, folder, fonts, problems));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(Size size, const ResourceFolder& folder,
                                                    SdlFontBackend& fonts, std::ostream& problems) {
  if (size.width <= 0 || size.height <= 0) {
    throw SdlError("cannot draw offscreen at " + std::to_string(size.width) + "x" +
                   std::to_string(size.height) + " pixels");
  }
  SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!target) throw SdlError(std::string("cannot make an offscreen frame: ") + SDL_GetError());
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  if (!renderer) throw SdlError(std::string("cannot draw offscreen: ") + SDL_GetError());
  return std::unique_ptr<SdlRenderer>(
      new SdlRenderer(std::move(target), std::move(renderer), false, folder, fonts, problems));
}

// Members are initialised in the order the class declares them, so problems_ and renderer_ are
// ready when the caches are built from them. Moving those declarations would hand the caches unset
// members.
SdlRenderer::SdlRenderer(SurfacePtr target, RendererPtr renderer, bool presents,
                         const ResourceFolder& folder, SdlFontBackend& fonts,
                         std::ostream& problems)
    : problems_(problems),
      fonts_(fonts),
      target_(std::move(target)),
      renderer_(std::move(renderer)),
      pictures_(std::make_unique<SdlPictureCache>(renderer_.get(), folder, problems_)),
      texts_(std::make_unique<SdlTextRunCache>(renderer_.get())),
      presents_(presents) {}

// Defined here because the header only forward-declares the two caches, and unique_ptr needs their
// full types to delete them.
SdlRenderer::~SdlRenderer() = default;

std::string SdlRenderer::driverName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !info.name) return "unknown";
  return info.name;
}

bool SdlRenderer::vsync() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
         (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void SdlRenderer::BeginFrame(float canvasWidth, float canvasHeight) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  // Measured anew for each frame, so a resized window takes effect at the next BeginFrame.
  mapping_ = CanvasMapping(canvasWidth, canvasHeight, Size{width, height});
  // Must come before any text of this frame is measured or set.
  fonts_.SetPixelScale(mapping_.scale());

  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  // This black is what remains visible as the bars, because the canvas clip below keeps later
  // draws off them.
  SDL_RenderClear(renderer_.get());

  PixelRect canvas = mapping_.canvasPixels();
  // assign also drops clips that the previous frame pushed and did not pop.
  clips_.assign(1, ClipRect{Round(canvas.x), Round(canvas.y), Round(canvas.x + canvas.width),
                            Round(canvas.y + canvas.height)});
  ApplyClip();
}

// SDL holds a single clip rectangle, so the top of the stack is already the intersection of those
// beneath it, and a pop only has to apply the new top.
void SdlRenderer::ApplyClip() {
  if (clips_.empty()) return;
  const ClipRect& clip = clips_.back();
  // Clips that do not overlap have crossed edges; SDL gets a size of 0 then, not a negative one.
  SDL_Rect rect{clip.x0, clip.y0, std::max(0, clip.x1 - clip.x0), std::max(0, clip.y1 - clip.y0)};
  SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void SdlRenderer::PushClip(const Rect& rect) {
  PixelRect pixels = mapping_.ToPixels(rect);
  // Edges are rounded rather than sizes, so adjoining rectangles meet on the same pixel: x 10.4
  // with width 20.4 runs from 10 to 31.
  ClipRect clip{Round(pixels.x), Round(pixels.y), Round(pixels.x + pixels.width),
                Round(pixels.y + pixels.height)};
  if (!clips_.empty()) {
    const ClipRect& outer = clips_.back();
    // With an outer clip from 0 to 100 and an inner one from 150 to 200 this gives x0 = 150 and x1
    // = 100, which counts as empty and makes the draws skip.
    clip = ClipRect{std::max(clip.x0, outer.x0), std::max(clip.y0, outer.y0),
                    std::min(clip.x1, outer.x1), std::min(clip.y1, outer.y1)};
  }
  clips_.push_back(clip);
  ApplyClip();
}

void SdlRenderer::PopClip() {
  // The canvas's own clip stays: an extra pop is ignored.
  if (clips_.size() <= 1) return;
  clips_.pop_back();
  ApplyClip();
}

void SdlRenderer::DrawPicture(const PictureDraw& draw) {
  if (clips_.empty() || clips_.back().empty() || !(draw.tint.a > 0)) return;
  PixelRect pixels = mapping_.ToPixels(draw.destination);
  const Rect& source = draw.source;
  // Written as a negated "greater than" so that NaN is turned away too; it also guards the
  // division that follows.
  if (!(pixels.width > 0 && pixels.height > 0 && source.width > 0 && source.height > 0)) return;

  // The source is a fraction of the picture, so this is the size the whole picture would have:
  // half its width shown across 200 pixels means 400. The cache needs that to choose a raster.
  Vec2 wholePicture{pixels.width / source.width, pixels.height / source.height};
  SdlPictureCache::Picture picture =
      pictures_->Find(draw.picture, draw.greyscale, wholePicture, mapping_.scale());
  SDL_Texture* texture = picture.texture;
  if (!texture) {
    DrawPlaceholder(draw);
    return;
  }
  int textureWidth = 0;
  int textureHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  // Source coordinates count from the bottom; texture rows from the top.
  float x0 = std::clamp(source.x, 0.0f, 1.0f) * static_cast<float>(textureWidth);
  float x1 = std::clamp(source.xMax(), 0.0f, 1.0f) * static_cast<float>(textureWidth);
  // The top edge of the source gives the first row. The bottom quarter (y 0, height 0.25) of a
  // 400-row texture starts at row 300 and ends at 400.
  float y0 = (1.0f - std::clamp(source.yMax(), 0.0f, 1.0f)) * static_cast<float>(textureHeight);
  float y1 = (1.0f - std::clamp(source.y, 0.0f, 1.0f)) * static_cast<float>(textureHeight);
  // At least one texel each way, so a very thin slice still draws something.
  SDL_Rect sourceTexels{Round(x0), Round(y0), std::max(1, Round(x1) - Round(x0)),
                        std::max(1, Round(y1) - Round(y0))};

  Modulate(texture, draw.tint);
  // A turned picture leaves transparent corners.
  bool turned = draw.rotationDegrees != 0.0f;
  // Only alpha calls for blending; a colour tint is applied in either mode.
  bool copies = picture.opaque && draw.tint.a >= 1.0f && !turned;
  SDL_SetTextureBlendMode(texture, copies ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (turned) {
    // SDL turns clockwise on a y-down screen; the canvas turns
    // counter-clockwise.
    SDL_FRect target{pixels.x, pixels.y, pixels.width, pixels.height};
    // The null centre turns the picture about the middle of its target.
    SDL_RenderCopyExF(renderer_.get(), texture, &sourceTexels, &target, -draw.rotationDegrees,
                      nullptr, SDL_FLIP_NONE);
    return;
  }
  // A raster within a pixel of the drawn size is copied 1:1 on whole pixels:
  // sharper, and the CPU renderer's fast path.
  if (std::abs(static_cast<float>(sourceTexels.w) - pixels.width) <= kSnapPixels &&
      std::abs(static_cast<float>(sourceTexels.h) - pixels.height) <= kSnapPixels) {
    // For example, 300 texels meant for 301.2 pixels are drawn 300 wide, without resampling.
    SDL_Rect target{Round(pixels.x), Round(pixels.y), sourceTexels.w, sourceTexels.h};
    SDL_RenderCopy(renderer_.get(), texture, &sourceTexels, &target);
    return;
  }
  SDL_FRect target{pixels.x, pixels.y, pixels.width, pixels.height};
  SDL_RenderCopyF(renderer_.get(), texture, &sourceTexels, &target);
}

void SdlRenderer::DrawPainted(const PaintedDraw& draw) {
  if (clips_.empty() || clips_.back().empty() || !(draw.tint.a > 0) || !draw.pixels) return;
  if (draw.size.width <= 0 || draw.size.height <= 0) return;
  PixelRect pixels = mapping_.ToPixels(draw.destination);
  if (!(pixels.width > 0 && pixels.height > 0)) return;
  PaintedTexture* painted = painted_.Find(draw.id);
  // An SDL texture cannot change size, so a new size needs a new texture.
  if (!painted || painted->size != draw.size) {
    TexturePtr texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STREAMING, draw.size.width,
                                         draw.size.height));
    if (!texture) {
      problems_.ReportOnce("painted",
                           std::string("cannot show a painted picture: ") + SDL_GetError());
      return;
    }
    const std::size_t bytes = static_cast<std::size_t>(draw.size.width) * draw.size.height * 4;
    painted = &painted_.Insert(draw.id, PaintedTexture{std::move(texture), draw.size, 0}, bytes);
    // Any value other than draw.revision forces the upload below, and adding one differs even when
    // the unsigned number wraps.
    painted->revision = draw.revision + 1;  // not yet sent
  }
  if (painted->revision != draw.revision) {
    // The source rows must be tightly packed, 4 bytes per pixel.
    SDL_UpdateTexture(painted->texture.get(), nullptr, draw.pixels, draw.size.width * 4);
    painted->revision = draw.revision;
  }
  SDL_Texture* texture = painted->texture.get();
  Modulate(texture, draw.tint);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The rows come bottom up; the texture's rows run top down.
  SDL_FRect target{pixels.x, pixels.y, pixels.width, pixels.height};
  // The Ex variant is used for its flip; the angle is 0.
  SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &target, 0.0, nullptr, SDL_FLIP_VERTICAL);
}

// Built from the ordinary draw methods, in canvas units. It takes only the box and the name from
// the draw, so tint and rotation have no effect.
void SdlRenderer::DrawPlaceholder(const PictureDraw& draw) {
  const Rect& box = draw.destination;
  DrawRect(box, kPlaceholderFill);
  // Half the box is the most an edge may take, so opposite edges do not overlap: a box 3 units
  // high gets edges of 1.5.
  float edge = std::min({kPlaceholderEdgeWidth, box.width * 0.5f, box.height * 0.5f});
  DrawRect(Rect{box.x, box.y, box.width, edge}, kPlaceholderEdge);
  DrawRect(Rect{box.x, box.yMax() - edge, box.width, edge}, kPlaceholderEdge);
  DrawRect(Rect{box.x, box.y, edge, box.height}, kPlaceholderEdge);
  DrawRect(Rect{box.xMax() - edge, box.y, edge, box.height}, kPlaceholderEdge);
  // Keeps a long name inside the box; the PopClip below must match it.
  PushClip(box);
  float inset = edge + 4.0f;
  // Canvas y grows upwards, so the baseline lies below the top edge by the inset plus the ascent.
  DrawText(TextDraw{draw.picture,
                    Vec2{box.x + inset, box.yMax() - inset - fonts_.Ascent(kPlaceholderFontSize)},
                    kPlaceholderFontSize, kPlaceholderLabel});
  PopClip();
}

void SdlRenderer::DrawRect(const Rect& rect, const Color& color) {
  if (clips_.empty() || clips_.back().empty() || !(color.a > 0)) return;
  PixelRect pixels = mapping_.ToPixels(rect);
  if (!(pixels.width > 0 && pixels.height > 0)) return;
  // Set on each call, since BeginFrame leaves the draw mode at no blending.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b),
                         ToByte(color.a));
  SDL_FRect target{pixels.x, pixels.y, pixels.width, pixels.height};
  SDL_RenderFillRectF(renderer_.get(), &target);
}

void SdlRenderer::DrawText(const TextDraw& draw) {
  if (clips_.empty() || clips_.back().empty() || !(draw.color.a > 0)) return;
  const SdlTextRunCache::Run* run = texts_->Get(fonts_, draw.text, draw.fontSize);
  if (!run) return;
  // Runs are drawn pixel for pixel, on whole pixels, to stay sharp.
  Vec2 baseline = mapping_.ToPixels(draw.baseline);
  // Pixel y grows downwards: a baseline at 100 with an ascent of 12 puts the top row at 88.
  SDL_Rect target{Round(baseline.x), Round(baseline.y) - run->ascent, run->width, run->height};
  Modulate(run->texture.get(), draw.color);
  SDL_RenderCopy(renderer_.get(), run->texture.get(), nullptr, &target);
}

void SdlRenderer::EndFrame() {
  // Must precede the present, after which SDL no longer guarantees the back buffer's contents.
  if (capture_) {
    std::string error = SavePng(*capture_);
    problems_.Tell(error.empty() ? "screenshot saved to " + capture_->string()
                                 : "screenshot not saved: " + error);
    // One request saves one frame.
    capture_.reset();
  }
  if (presents_) {
    WaitForPresentTime();
    SDL_RenderPresent(renderer_.get());
  }
}

// nextPresent_ starts at 0, so the first frame does not wait. With a period of 16.7 ms, a frame
// due at 100 that comes at 105 leaves the next due at 116.7; one that comes at 130 restarts the
// schedule at 146.7.
void SdlRenderer::WaitForPresentTime() {
  const std::uint64_t period = SDL_GetPerformanceFrequency() / kFramesPerSecond;
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (nextPresent_ > now) {
    // Rounded down to what SDL_Delay can take: 5.7 ms left becomes a wait of 5.
    std::uint64_t wholeMilliseconds = (nextPresent_ - now) * 1000 / SDL_GetPerformanceFrequency();
    SDL_Delay(static_cast<Uint32>(wholeMilliseconds));
    now = SDL_GetPerformanceCounter();
  }
  // Frames keep to a steady schedule; one that came late starts a new one
  // rather than rushing the next frames to catch up.
  nextPresent_ = nextPresent_ + period < now ? now + period : nextPresent_ + period;
}

// A second request before the frame ends replaces the first.
void SdlRenderer::CaptureFrame(std::filesystem::path file) {
  capture_ = std::move(file);
}

FrameImage SdlRenderer::ReadFrame() const {
  FrameImage image;
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0 || width <= 0 ||
      height <= 0) {
    return image;
  }
  image.size = Size{width, height};
  // Widened before multiplying, so the product is not limited to int.
  image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                           width * 4) != 0) {
    // A failed read yields an empty image instead of a partly filled one.
    image = FrameImage{};
  }
  return image;
}

std::string SdlRenderer::SavePng(const std::filesystem::path& file) const {
  // The qualifier is needed: a bare SavePng would find this member, not the free function.
  return cutline::SavePng(ReadFrame(), file);
}

}  // namespace cutline
