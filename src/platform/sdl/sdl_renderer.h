#pragma once

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/renderer.h"
#include "platform/resource_folder.h"
#include "platform/sdl/canvas_mapping.h"
#include "platform/sdl/frame_image.h"
#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_font_backend.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_problem_log.h"

namespace cutline {

class SdlWindow;
class SdlPictureCache;
class SdlTextRunCache;

// Draws the game's frames with SDL: into the window (accelerated when the
// machine allows, on the CPU otherwise), or onto an offscreen surface for
// screenshots without a display. The canvas is scaled uniformly into the
// target and centred, with black bars around it; nothing is drawn on the bars.
// Pictures come from the resource folder and are cached by name; a picture
// that cannot be had is drawn as a labelled placeholder box.
class SdlRenderer final : public Renderer {
 public:
  // A renderer for `window`, which must outlive it. Throws SdlError when the
  // window can have no renderer at all.
  static std::unique_ptr<SdlRenderer> ForWindow(SdlWindow& window, const ResourceFolder& folder,
                                                SdlFontBackend& fonts,
                                                std::ostream& problems = std::cerr);
  // A renderer that draws on the CPU into an offscreen surface of `size`
  // pixels; needs no display. Throws SdlError for an empty size.
  static std::unique_ptr<SdlRenderer> Offscreen(Size size, const ResourceFolder& folder,
                                                SdlFontBackend& fonts,
                                                std::ostream& problems = std::cerr);
  ~SdlRenderer() override;

  void BeginFrame(float canvasWidth, float canvasHeight) override;
  void DrawPicture(const PictureDraw& draw) override;
  void DrawRect(const Rect& rect, const Color& color) override;
  void DrawText(const TextDraw& draw) override;
  // Painted pictures keep a texture each, sent again when their pixels change.
  void DrawPainted(const PaintedDraw& draw) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  // Shows the frame on a window, no sooner than a 60th of a second after the
  // last one (vsync alone may not pace: a virtual display has no refresh);
  // an offscreen frame stays in the surface and never waits.
  void EndFrame() override;

  // Saves the frame being drawn as a PNG when it ends (before a window shows
  // it); where it went, or why it could not, is told on the problem stream.
  void CaptureFrame(std::filesystem::path file);
  // The pixels drawn so far: the last frame, offscreen; on a window only
  // between the draws and EndFrame.
  FrameImage ReadFrame() const;
  // ReadFrame as a PNG file; the error text, or empty when it was written.
  std::string SavePng(const std::filesystem::path& file) const;

  std::string driverName() const;
  bool vsync() const;
  const CanvasMapping& mapping() const { return mapping_; }

 private:
  struct ClipRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };

  struct PaintedTexture {
    TexturePtr texture;
    Size size;
    std::uint64_t revision = 0;
  };

  SdlRenderer(SurfacePtr target, RendererPtr renderer, bool presents, const ResourceFolder& folder,
              SdlFontBackend& fonts, std::ostream& problems);

  void ApplyClip();
  void DrawPlaceholder(const PictureDraw& draw);
  void WaitForPresentTime();

  SdlProblemLog problems_;
  SdlFontBackend& fonts_;
  // Destroyed in reverse: the caches' textures before the renderer, the
  // renderer before the surface it draws on.
  SurfacePtr target_;
  RendererPtr renderer_;
  std::unique_ptr<SdlPictureCache> pictures_;
  std::unique_ptr<SdlTextRunCache> texts_;
  LruCache<std::uint64_t, PaintedTexture> painted_{4};
  bool presents_;
  CanvasMapping mapping_;
  std::vector<ClipRect> clips_;
  std::optional<std::filesystem::path> capture_;
  std::uint64_t nextPresent_ = 0;  // in performance-counter ticks
};

}  // namespace cutline
